// The display model behind the primary surface: screen coordinates, the clipper's window and
// what that window shows.
#include <algorithm>
#include <vector>

#include "platform/ddraw/registry.h"
#include "platform/ddraw/surface.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"

namespace platform::ddraw {
namespace {

bool SameArea(const Area& a, const Area& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

HRESULT Surface::BlitToScreen(Surface& source, const Area& from, const Area* to) {
  const SIZE screen = Win32Toolkit().ScreenSize();
  const Area dest = to ? *to : Area{0, 0, screen.cx, screen.cy};
  // Without a clipper the blit covers the screen itself, whose pixels belong to no window here.
  if (!m_clipper) return DD_OK;
  const HWND window = m_clipper->Window();
  if (!window) return DDERR_NOCLIPLIST;
  const std::uint64_t version = ShownImageVersion(window);  // before ShownImage counts a write
  Bitmap* shown = ShownImage(window, source.m_lending.get());
  if (!shown) return DD_OK;  // the window is gone: nothing of it is visible
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // Client coordinates = screen coordinates − the client area's screen position; StretchCopy
  // clips to the shown image, which is the client area.
  const Area in_client{dest.left - origin.x, dest.top - origin.y, dest.right - origin.x, dest.bottom - origin.y};
  if (from.Width() != in_client.Width() || from.Height() != in_client.Height() || &source.m_image == shown) {
    source.BringImageUpToDate();
    StretchCopy(source.m_image, from, *shown, in_client);
    source.m_presented = {};
    ShownImageChanged(window);
    return DD_OK;
  }
  // Only what changed goes to the screen again; an unchanged frame costs the toolkit nothing.
  // When the window's image is what this source's last copy to the same place left there, only
  // the parts of the source written since can differ: the drawing list has already told them
  // apart, so they are copied without comparing again.
  const Presented& last = source.m_presented;
  const bool same_place = last.window == window && last.shownVersion == version && SameArea(last.from, from) &&
                          SameArea(last.to, dest) && last.origin.x == origin.x && last.origin.y == origin.y;
  std::vector<RECT> changed;
  auto tell = [&changed](const Area& area) {
    changed.push_back(RECT{LONG(area.left), LONG(area.top), LONG(area.right), LONG(area.bottom)});
  };
  auto compare_all = [&] {
    const Damage damage = CopyChanges(source.m_image, from, *shown, in_client);
    for (int i = 0; i < damage.count; ++i) tell(damage.bands[i]);
  };
  const bool only_held =
      source.m_landingHeld && same_place && !source.m_changed.everything && source.m_changed.parts.empty();
  if (only_held && source.LandsInPlace(from, *shown, in_client, window)) {
    // The held drawing is all that changed since the last copy, and the window's image holds the
    // rest of the frame as it is: the drawing lands there, and the image keeps the pixels.
    LandedInPlace told;
    source.m_landingHeld = false;
    source.m_drawing.PlayOnto(*shown, &told);
    if (source.m_drawing.TakeWritten().everything)
      tell(in_client);  // played unbanded: written anywhere
    else
      for (const Area& area : told.Finish().areas) tell(area);
    source.LendTo(window);
    R().landed_in_place.fetch_add(1, std::memory_order_relaxed);
  } else if (only_held) {
    // The same, but only a part of the frame shows: each band it lands goes on to the window's
    // image at once, while it is still in the cache.
    source.OwnPixels();
    PartsCopy copy(source.m_image, from, *shown, in_client);
    source.m_landingHeld = false;
    source.m_drawing.PlayOnto(source.m_image, &copy);
    for (const Area& area : copy.Finish().areas) tell(area);
    // Played unbanded, it said nothing of where it wrote.
    if (source.m_drawing.TakeWritten().everything) compare_all();
  } else {
    source.BringImageUpToDate();
    if (same_place && !source.m_changed.everything) {
      for (const Area& area : CopyParts(source.m_image, from, *shown, in_client, source.m_changed.parts).areas)
        tell(area);
    } else {
      compare_all();
    }
  }
  source.m_changed.everything = false;  // nothing since this blit
  source.m_changed.parts.clear();
  source.m_presented = {window, ShownImageVersion(window), from, dest, origin};
  if (!changed.empty()) ShownImageChanged(window, changed.data(), int(changed.size()));
  return DD_OK;
}

bool Surface::LandsInPlace(const Area& from, const Bitmap& shown, const Area& in_client, HWND window) const {
  // Lent only to one window at a time, and only whole onto its whole image.
  if (m_lentTo && m_lentTo != window) return false;
  const Area whole{0, 0, m_image.width, m_image.height};
  return SameArea(from, whole) && SameArea(in_client, Area{0, 0, shown.width, shown.height});
}

}  // namespace platform::ddraw
