#pragma once
// A surface: the primary one (the screen, no pixels of its own) or an off-screen image.
// Internal to the platform.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/ddraw/blit.h"
#include "platform/ddraw/clipper.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/drawing_list.h"
#include "platform/win32/window_display.h"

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
  void OnDisplayChange() override { m_lost = true; }

 private:
  Surface(ObjectKind kind, int width, int height);
  bool Primary() const { return Kind() == ObjectKind::PrimarySurface; }
  HRESULT Blit(const Area* dest, Surface& src, const Area* from);
  // Lands a copy of `from` of the source onto the screen area `to` (null: the whole screen),
  // through the clipper if any. The display model, in screen.cpp.
  HRESULT BlitToScreen(Surface& source, const Area& from, const Area* to);
  // Lands the drawing that ReleaseDC held back, if any, on m_image (taking its pixels back first).
  void LandHeld();
  // Makes m_image all that the surface shows: its pixels taken back from a window and its held
  // drawing landed. Before anything else reads or writes m_image.
  void BringImageUpToDate() {
    OwnPixels();
    LandHeld();
  }
  // What of m_image changed since it was last put on the screen, and where that was.
  void Changed(const gdi::Written& written);
  // Parts kept apart between two blits: a tall image lands hundreds of bands, each in a few runs
  // of columns.
  static constexpr std::size_t kMostParts = 16384;
  void ChangedEverywhere();

  // A frame blitted whole onto a window's whole client area, where it is the only change since
  // the last such blit, is landed straight into the window's shown image instead of into m_image
  // and then copied: one pass over the pixels instead of two. The image then holds this surface's
  // pixels, and m_image is out of date, until they are taken back: before anything reads or writes
  // m_image (OwnPixels), or before anything else writes the shown image (the window tells).
  class Lending final : public ShownImageLender {
   public:
    explicit Lending(Surface* owner) : m_owner(owner) {}
    void TakeBack(const Bitmap& shown) override;
    void Cut();  // the surface is going

   private:
    std::mutex m_mutex;  // a surface may go on another thread than the window's
    Surface* m_owner;
  };
  bool LandsInPlace(const Area& from, const Bitmap& shown, const Area& in_client, HWND window) const;
  void LendTo(HWND window);
  void OwnPixels();
  void PixelsReturned(const Bitmap& shown);

  Bitmap m_image;  // off-screen pixels; empty for the primary
  std::atomic<bool> m_lost{false};
  Clipper* m_clipper = nullptr;  // one reference held
  HDC m_dc = nullptr;            // the device context given out by GetDC
  // What is drawn through m_dc: nothing can read the pixels while the device context is out (a blit
  // reports the surface busy). ReleaseDC keeps it held still, so that a blit to the screen can
  // land it band by band and copy each band on while it is in the cache, instead of landing the
  // whole image and then reading it all again from memory; anything else lands it first.
  gdi::DrawingList m_drawing;
  bool m_landingHeld = false;        // m_drawing holds calls released but not landed
  gdi::Written m_changed{true, {}};  // everything until first presented
  struct Presented {
    HWND window = nullptr;
    std::uint64_t shownVersion = 0;  // the window's shown image as the copy left it
    Area from{}, to{};               // the source's rectangle and the screen's
    POINT origin{0, 0};              // the client area's place on the screen
  } m_presented;
  // A Lending, made at the first lending. Held as what the window keeps, so that lending it again
  // each frame makes no converted copy, whose count the processor must fetch and write twice.
  std::shared_ptr<ShownImageLender> m_lending;
  HWND m_lentTo = nullptr;  // the window whose shown image holds m_image's pixels
};

}  // namespace platform::ddraw
