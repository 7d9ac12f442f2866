// The display model behind the primary surface: screen coordinates, the clipper's window and
// what that window shows.
#include "platform/ddraw/surface.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"

namespace platform::ddraw {

HRESULT Surface::BlitToScreen(const Bitmap& source, const Area& from, const Area* to) {
  const SIZE screen = ScreenSize();
  const Area dest = to ? *to : Area{0, 0, screen.cx, screen.cy};
  // Without a clipper the blit covers the screen itself, whose pixels belong to no window here.
  if (!clipper_) return DD_OK;
  const HWND window = clipper_->Window();
  if (!window) return DDERR_NOCLIPLIST;
  Bitmap* shown = ShownImage(window);
  if (!shown) return DD_OK;  // the window is gone: nothing of it is visible
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // Client coordinates = screen coordinates − the client area's screen position; StretchCopy
  // clips to the shown image, which is the client area.
  const Area in_client{dest.left - origin.x, dest.top - origin.y, dest.right - origin.x, dest.bottom - origin.y};
  if (from.Width() != in_client.Width() || from.Height() != in_client.Height() || &source == shown) {
    StretchCopy(source, from, *shown, in_client);
    ShownImageChanged(window);
    return DD_OK;
  }
  // Only what changed goes to the screen again; an unchanged frame costs the toolkit nothing.
  const Damage damage = CopyChanges(source, from, *shown, in_client);
  RECT changed[Damage::kMaxBands];
  for (int i = 0; i < damage.count; ++i) {
    const Area& band = damage.bands[i];
    changed[i] = RECT{LONG(band.left), LONG(band.top), LONG(band.right), LONG(band.bottom)};
  }
  if (!damage.Empty()) ShownImageChanged(window, changed, damage.count);
  return DD_OK;
}

}  // namespace platform::ddraw
