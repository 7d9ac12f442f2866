#include "platform/ddraw/surface.h"

#include <algorithm>
#include <utility>

namespace platform::ddraw {
namespace {

Area AreaOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

Surface* Surface::NewPrimary() { return new Surface(ObjectKind::PrimarySurface, 0, 0); }

Surface* Surface::NewOffscreen(int width, int height) {
  return new Surface(ObjectKind::OffscreenSurface, width, height);
}

Surface::Surface(ObjectKind kind, int width, int height)
    : ComObject(kind, IID_IDirectDrawSurface7), image_(width, height, 0x00000000) {}

Surface::~Surface() {
  if (dc_) DeleteBitmapDC(dc_);
  if (clipper_) clipper_->Release();
}

HRESULT Surface::Blt(LPRECT lpDestRect, IDirectDrawSurface7* lpSrc, LPRECT lpSrcRect, DWORD dwFlags, LPDDBLTFX) {
  if (HRESULT planned = PlannedFailure(Step::Blt); planned != DD_OK) return Record("Blt", planned);
  if (!lpSrc) return Record("Blt", DDERR_INVALIDPARAMS);
  if (dwFlags & ~DDBLT_WAIT) return Record("Blt", DDERR_UNSUPPORTED);
  auto* src = dynamic_cast<Surface*>(lpSrc);
  if (!src) return Record("Blt", DDERR_INVALIDOBJECT);
  const Area dest = lpDestRect ? AreaOf(*lpDestRect) : Area{};
  const Area from = lpSrcRect ? AreaOf(*lpSrcRect) : Area{};
  return Record("Blt", Blit(lpDestRect ? &dest : nullptr, *src, lpSrcRect ? &from : nullptr));
}

HRESULT Surface::Blit(const Area* dest, Surface& src, const Area* from) {
  if (lost_ || src.lost_) return DDERR_SURFACELOST;
  if (dc_ || src.dc_) return DDERR_SURFACEBUSY;
  if (src.Primary()) return DDERR_UNSUPPORTED;
  const Area whole_source{0, 0, src.image_.width, src.image_.height};
  const Area source = from ? *from : whole_source;
  if (source.Width() <= 0 || source.Height() <= 0 || source.left < 0 || source.top < 0 ||
      source.right > whole_source.right || source.bottom > whole_source.bottom)
    return DDERR_INVALIDRECT;
  if (dest && (dest->Width() <= 0 || dest->Height() <= 0)) return DDERR_INVALIDRECT;
  if (Primary()) return BlitToScreen(src, source, dest);
  StretchCopy(src.image_, source, image_, dest ? *dest : Area{0, 0, image_.width, image_.height});
  ChangedEverywhere();
  return DD_OK;
}

HRESULT Surface::GetDC(HDC* lphDC) {
  if (!lphDC) return Record("GetDC", DDERR_INVALIDPARAMS);
  *lphDC = nullptr;
  if (HRESULT planned = PlannedFailure(Step::GetDC); planned != DD_OK) return Record("GetDC", planned);
  if (lost_) return Record("GetDC", DDERR_SURFACELOST);
  if (Primary()) return Record("GetDC", DDERR_UNSUPPORTED);
  if (dc_) return Record("GetDC", DDERR_DCALREADYCREATED);
  dc_ = gdi::CreateHeldBackDC(&image_, &drawing_);
  *lphDC = dc_;
  return Record("GetDC", DD_OK);
}

HRESULT Surface::ReleaseDC(HDC hDC) {
  if (!dc_) return Record("ReleaseDC", DDERR_NODC);
  if (hDC != dc_) return Record("ReleaseDC", DDERR_INVALIDPARAMS);
  drawing_.PlayOnto(image_);
  Changed(drawing_.TakeWritten());
  DeleteBitmapDC(dc_);
  dc_ = nullptr;
  return Record("ReleaseDC", DD_OK);
}

HRESULT Surface::Restore() {
  if (HRESULT planned = PlannedFailure(Step::Restore); planned != DD_OK) return Record("Restore", planned);
  lost_ = false;
  ChangedEverywhere();
  return Record("Restore", DD_OK);
}

void Surface::Changed(const gdi::Written& written) {
  // Parts of many landings between two blits are not worth keeping apart.
  constexpr std::size_t kMostParts = 256;
  if (changed_.everything) return;
  if (written.everything || changed_.parts.size() + written.parts.size() > kMostParts) {
    ChangedEverywhere();
    return;
  }
  changed_.parts.insert(changed_.parts.end(), written.parts.begin(), written.parts.end());
}

void Surface::ChangedEverywhere() {
  drawing_.ForgetLanded();
  drawing_.TakeWritten();
  changed_.everything = true;
  changed_.parts.clear();
}

HRESULT Surface::IsLost() { return Record("IsLost", lost_ ? DDERR_SURFACELOST : DD_OK); }

HRESULT Surface::SetClipper(IDirectDrawClipper* lpClipper) {
  if (HRESULT planned = PlannedFailure(Step::SetClipper); planned != DD_OK) return Record("SetClipper", planned);
  if (!lpClipper) {
    if (!clipper_) return Record("SetClipper", DDERR_NOCLIPPERATTACHED);
    std::exchange(clipper_, nullptr)->Release();
    return Record("SetClipper", DD_OK);
  }
  auto* clipper = dynamic_cast<Clipper*>(lpClipper);
  if (!clipper) return Record("SetClipper", DDERR_INVALIDOBJECT);
  clipper->AddRef();
  if (clipper_) clipper_->Release();
  clipper_ = clipper;
  return Record("SetClipper", DD_OK);
}

}  // namespace platform::ddraw
