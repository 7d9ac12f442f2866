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
    : ComObject(kind, IID_IDirectDrawSurface7), m_image(width, height, 0x00000000) {}

Surface::~Surface() {
  if (m_lending) {
    if (m_lentTo) ForgetShownImageLender(m_lentTo, m_lending.get());
    static_cast<Lending*>(m_lending.get())->Cut();
    m_lentTo = nullptr;
  }
  if (m_dc) DeleteBitmapDC(m_dc);
  if (m_clipper) m_clipper->Release();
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
  if (m_lost || src.m_lost) return DDERR_SURFACELOST;
  if (m_dc || src.m_dc) return DDERR_SURFACEBUSY;
  if (src.Primary()) return DDERR_UNSUPPORTED;
  const Area whole_source{0, 0, src.m_image.width, src.m_image.height};
  const Area source = from ? *from : whole_source;
  if (source.Width() <= 0 || source.Height() <= 0 || source.left < 0 || source.top < 0 ||
      source.right > whole_source.right || source.bottom > whole_source.bottom)
    return DDERR_INVALIDRECT;
  if (dest && (dest->Width() <= 0 || dest->Height() <= 0)) return DDERR_INVALIDRECT;
  if (Primary()) return BlitToScreen(src, source, dest);
  src.BringImageUpToDate();
  BringImageUpToDate();  // drawn before the blit: under it where the blit covers it
  StretchCopy(src.m_image, source, m_image, dest ? *dest : Area{0, 0, m_image.width, m_image.height});
  ChangedEverywhere();
  return DD_OK;
}

HRESULT Surface::GetDC(HDC* lphDC) {
  if (!lphDC) return Record("GetDC", DDERR_INVALIDPARAMS);
  *lphDC = nullptr;
  if (HRESULT planned = PlannedFailure(Step::GetDC); planned != DD_OK) return Record("GetDC", planned);
  if (m_lost) return Record("GetDC", DDERR_SURFACELOST);
  if (Primary()) return Record("GetDC", DDERR_UNSUPPORTED);
  if (m_dc) return Record("GetDC", DDERR_DCALREADYCREATED);
  LandHeld();  // the new device context's calls start a landing of their own
  // Its drawing is held, and lands wherever the blit sends it. Should it ever write m_image itself,
  // or hand it out, the pixels come home first, and the next blit finds out what changed.
  m_dc = gdi::CreateHeldBackDC(&m_image, &m_drawing, [this] {
    OwnPixels();
    ChangedEverywhere();
  });
  *lphDC = m_dc;
  return Record("GetDC", DD_OK);
}

HRESULT Surface::ReleaseDC(HDC hDC) {
  if (!m_dc) return Record("ReleaseDC", DDERR_NODC);
  if (hDC != m_dc) return Record("ReleaseDC", DDERR_INVALIDPARAMS);
  gdi::KeepHeldBack(m_dc);
  DeleteBitmapDC(m_dc);
  m_dc = nullptr;
  m_landingHeld = true;
  return Record("ReleaseDC", DD_OK);
}

HRESULT Surface::Restore() {
  if (HRESULT planned = PlannedFailure(Step::Restore); planned != DD_OK) return Record("Restore", planned);
  m_lost = false;
  BringImageUpToDate();
  ChangedEverywhere();
  return Record("Restore", DD_OK);
}

void Surface::LandHeld() {
  if (!m_landingHeld) return;
  OwnPixels();
  m_landingHeld = false;
  m_drawing.PlayOnto(m_image);
  Changed(m_drawing.TakeWritten());
}

void Surface::Changed(const gdi::Written& written) {
  if (m_changed.everything) return;
  // The drawing list already forgot its landing when it wrote everything.
  if (written.everything) {
    m_changed.everything = true;
    m_changed.parts.clear();
    return;
  }
  m_changed.parts.insert(m_changed.parts.end(), written.parts.begin(), written.parts.end());
  // Parts of many landings between two blits, or of one tall landing, are not worth keeping apart;
  // merged, they still cover every pixel written, and the landing is still what the surface holds.
  if (m_changed.parts.size() > kMostParts) gdi::MergeParts(m_changed.parts, kMostParts / 2);
}

void Surface::ChangedEverywhere() {
  m_drawing.ForgetLanded();
  m_drawing.TakeWritten();
  m_changed.everything = true;
  m_changed.parts.clear();
}

void Surface::Lending::TakeBack(const Bitmap& shown) {
  std::lock_guard lock(m_mutex);
  if (m_owner) m_owner->PixelsReturned(shown);
}

void Surface::Lending::Cut() {
  std::lock_guard lock(m_mutex);
  m_owner = nullptr;
}

void Surface::LendTo(HWND window) {
  if (!m_lending) m_lending = std::make_shared<Lending>(this);
  LendToShownImage(window, m_lending);
  m_lentTo = window;
}

void Surface::OwnPixels() {
  if (!m_lentTo) return;
  // Taken back, m_lentTo is null again. Otherwise the image is out of reach (from another thread
  // than the window's): the pixels are lost, as a surface's are, and drawn again after Restore.
  if (ReclaimFromShownImage(m_lentTo, m_lending.get()) && !m_lentTo) return;
  m_lentTo = nullptr;
  m_lost = true;
  ChangedEverywhere();
}

void Surface::PixelsReturned(const Bitmap& shown) {
  if (!m_lentTo) return;
  m_lentTo = nullptr;
  // Lent only whole, and the window gives them back before it resizes its image.
  if (shown.width == m_image.width && shown.height == m_image.height) {
    std::copy(shown.pixels.begin(), shown.pixels.end(), m_image.pixels.begin());
    return;
  }
  m_lost = true;
  ChangedEverywhere();
}

HRESULT Surface::IsLost() { return Record("IsLost", m_lost ? DDERR_SURFACELOST : DD_OK); }

HRESULT Surface::SetClipper(IDirectDrawClipper* lpClipper) {
  if (HRESULT planned = PlannedFailure(Step::SetClipper); planned != DD_OK) return Record("SetClipper", planned);
  if (!lpClipper) {
    if (!m_clipper) return Record("SetClipper", DDERR_NOCLIPPERATTACHED);
    std::exchange(m_clipper, nullptr)->Release();
    return Record("SetClipper", DD_OK);
  }
  auto* clipper = dynamic_cast<Clipper*>(lpClipper);
  if (!clipper) return Record("SetClipper", DDERR_INVALIDOBJECT);
  clipper->AddRef();
  if (m_clipper) m_clipper->Release();
  m_clipper = clipper;
  return Record("SetClipper", DD_OK);
}

}  // namespace platform::ddraw
