#pragma once
// A surface: the primary one (the screen, no pixels of its own) or an off-screen image.
// Internal to the platform.

#include <atomic>

#include "platform/ddraw/blit.h"
#include "platform/ddraw/clipper.h"
#include "platform/gdi/bitmap.h"

namespace platform::ddraw {

class Surface final : public ComObject<IDirectDrawSurface7> {
 public:
  static Surface* NewPrimary();
  static Surface* NewOffscreen(int width, int height);
  ~Surface() override;

  HRESULT Blt(LPRECT lpDestRect, IDirectDrawSurface7* lpSrc, LPRECT lpSrcRect, DWORD dwFlags, LPDDBLTFX lpFx) override;
  HRESULT GetDC(HDC* lphDC) override;
  HRESULT ReleaseDC(HDC hDC) override;
  HRESULT Restore() override;
  HRESULT IsLost() override;
  HRESULT SetClipper(IDirectDrawClipper* lpClipper) override;
  void OnDisplayChange() override { lost_ = true; }

 private:
  Surface(ObjectKind kind, int width, int height);
  bool Primary() const { return Kind() == ObjectKind::PrimarySurface; }
  HRESULT Blit(const Area* dest, Surface& src, const Area* from);
  // Lands a copy of `from` of the source onto the screen area `to` (null: the whole screen),
  // through the clipper if any. The display model, in screen.cpp.
  HRESULT BlitToScreen(const Bitmap& source, const Area& from, const Area* to);

  Bitmap image_;  // off-screen pixels; empty for the primary
  std::atomic<bool> lost_{false};
  Clipper* clipper_ = nullptr;  // one reference held
  HDC dc_ = nullptr;            // the device context given out by GetDC
};

}  // namespace platform::ddraw
