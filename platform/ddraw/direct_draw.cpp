/*
 * Makes the DirectDraw object and, through it, surfaces and clippers, checking each request and
 * answering a refusal with an HRESULT. An object creates surfaces only after SetCooperativeLevel
 * has succeeded on it; clippers need no such step. The creating calls null the caller's out
 * pointer before the other checks, so a refused request leaves null there. Every result goes
 * through the call record on its way out.
 */
#include "platform/ddraw/direct_draw.h"

#include "platform/ddraw/clipper.h"
#include "platform/ddraw/surface.h"

namespace platform::ddraw {
namespace {

constexpr DWORD kLargestSide = 16384;

}  // namespace

HRESULT DirectDraw::SetCooperativeLevel(HWND, DWORD dwFlags) {
  if (HRESULT planned = PlannedFailure(Step::SetCooperativeLevel); planned != DD_OK)
    return Record("SetCooperativeLevel", planned);
  // Only the windowed level is accepted. A refused call leaves the flag as it was, so an earlier
  // success still counts.
  if (dwFlags != DDSCL_NORMAL) return Record("SetCooperativeLevel", DDERR_INVALIDPARAMS);
  m_cooperativeLevelSet = true;
  return Record("SetCooperativeLevel", DD_OK);
}

HRESULT DirectDraw::CreateSurface(LPDDSURFACEDESC2 lpDesc, IDirectDrawSurface7** lplpSurface, IUnknown* pUnkOuter) {
  if (!lplpSurface) return Record("CreateSurface", DDERR_INVALIDPARAMS);
  *lplpSurface = nullptr;
  if (!lpDesc || lpDesc->dwSize != sizeof(DDSURFACEDESC2) || !(lpDesc->dwFlags & DDSD_CAPS))
    return Record("CreateSurface", DDERR_INVALIDPARAMS);
  const DWORD caps = lpDesc->ddsCaps.dwCaps;
  const bool primary = caps & DDSCAPS_PRIMARYSURFACE;
  // The kind is settled first, so a failure planned for off-screen surfaces is not used up by a
  // request for the primary one.
  const Step step = primary ? Step::CreatePrimarySurface : Step::CreateOffscreenSurface;
  if (HRESULT planned = PlannedFailure(step); planned != DD_OK) return Record("CreateSurface", planned);
  if (pUnkOuter) return Record("CreateSurface", CLASS_E_NOAGGREGATION);
  if (!m_cooperativeLevelSet) return Record("CreateSurface", DDERR_NOCOOPERATIVELEVELSET);
  // Either flag counts here: a primary surface described with only a width is refused too.
  const bool sized = lpDesc->dwFlags & (DDSD_WIDTH | DDSD_HEIGHT);
  if (primary) {
    if (caps != DDSCAPS_PRIMARYSURFACE) return Record("CreateSurface", DDERR_INVALIDCAPS);
    if (sized) return Record("CreateSurface", DDERR_INVALIDPARAMS);
    *lplpSurface = Surface::NewPrimary();
    return Record("CreateSurface", DD_OK);
  }
  // DDSCAPS_OFFSCREENPLAIN is required and DDSCAPS_3DDEVICE may join it; any other bit is refused.
  if (!(caps & DDSCAPS_OFFSCREENPLAIN) || (caps & ~(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE)))
    return Record("CreateSurface", DDERR_INVALIDCAPS);
  const DWORD width = lpDesc->dwWidth, height = lpDesc->dwHeight;
  // Both size flags must be set, and each side must lie in 1..16384. The fields are unsigned, so a
  // -1 stored there reads as 4294967295 and fails the upper bound, which also keeps the casts to
  // int below in range.
  if ((lpDesc->dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT) || width == 0 || height == 0 ||
      width > kLargestSide || height > kLargestSide)
    return Record("CreateSurface", DDERR_INVALIDPARAMS);
  *lplpSurface = Surface::NewOffscreen(int(width), int(height));
  return Record("CreateSurface", DD_OK);
}

HRESULT DirectDraw::CreateClipper(DWORD dwFlags, IDirectDrawClipper** lplpClipper, IUnknown* pUnkOuter) {
  if (!lplpClipper) return Record("CreateClipper", DDERR_INVALIDPARAMS);
  *lplpClipper = nullptr;
  // Taken before the flags and the outer object are checked, so a planned failure is used up even
  // by a call that would be refused anyway.
  if (HRESULT planned = PlannedFailure(Step::CreateClipper); planned != DD_OK) return Record("CreateClipper", planned);
  if (dwFlags != 0) return Record("CreateClipper", DDERR_INVALIDPARAMS);
  if (pUnkOuter) return Record("CreateClipper", CLASS_E_NOAGGREGATION);
  *lplpClipper = new Clipper;
  return Record("CreateClipper", DD_OK);
}

}  // namespace platform::ddraw

HRESULT DirectDrawCreateEx(GUID* lpGUID, void** lplpDD, REFIID iid, IUnknown* pUnkOuter) {
  using namespace platform::ddraw;
  auto result = [](HRESULT hr) { return HRESULT(Recorded(ObjectKind::DirectDraw, nullptr, "DirectDrawCreateEx", hr)); };
  if (!lplpDD) return result(DDERR_INVALIDPARAMS);
  *lplpDD = nullptr;
  if (HRESULT planned = PlannedFailure(Step::DirectDrawCreate); planned != DD_OK) return result(planned);
  if (lpGUID) return result(DDERR_INVALIDDIRECTDRAWGUID);
  if (!(iid == IID_IDirectDraw7)) return result(DDERR_INVALIDPARAMS);
  if (pUnkOuter) return result(CLASS_E_NOAGGREGATION);
  *lplpDD = static_cast<IDirectDraw7*>(new DirectDraw);
  return result(DD_OK);
}
