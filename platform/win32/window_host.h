#pragma once
// The toolkit side of a window: where it is on the screen. The window system keeps one host per
// window and asks it for sizes and positions; the host reports what happens to it (resizing,
// showing, closing) through the functions below, and turns input into messages itself.
// Plain windows get a plain client-area host; frames supply hosts of their own kind.

#include "platform/win32/bitmap.h"
#include "platform/win32/types.h"
#include "platform/win32/window_manage.h"

namespace platform {

class WindowHost {
 public:
  virtual ~WindowHost() = default;  // takes the host off the screen and frees it

  // Binds the host to its window once the handle exists; parent is the parent window's host (or
  // null) in whose client area a child window is placed. Sizes and places it from cs.
  virtual void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) = 0;
  virtual void Show(int nCmdShow) = 0;
  // Shown, together with every window it lies in.
  virtual bool IsVisible() const = 0;
  // The client area's extent on the screen (also while minimised).
  virtual SIZE ClientSize() const = 0;
  // SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED.
  virtual UINT SizeType() const = 0;
  // Where the client area's (0, 0) is on the screen.
  virtual POINT ClientOrigin() const = 0;
  // Whether the client area shows the window's image. A window whose host shows none (a frame,
  // whose client area holds other windows and bars) keeps an empty image: painting on it reaches
  // nothing, as it would reach nothing on the screen.
  virtual bool ShowsImage() const { return false; }
  // Where the shown image's pixels live: null for the heap; a host may hand them to its display
  // server without copying them (PixelMemory).
  virtual PixelMemory* ShownImageMemory() const { return nullptr; }
  // Nothing of the client area can be seen: it is hidden, or wholly covered by other windows.
  virtual bool IsObscured() const { return !IsVisible(); }
  // The shown image changed: put it on the screen again at the next chance.
  virtual void ShownImageChanged() = 0;
  // Only these rectangles of it (client coordinates) changed; a host may put up more.
  virtual void ShownImageChanged(const RECT* /*changed*/, int /*count*/) { ShownImageChanged(); }
};

// What hosts report. Each is a no-op for a handle that is no longer a window.
void HostResized(HWND hWnd);       // the client area took a new size
void HostStateChanged(HWND hWnd);  // minimised, maximised or restored
void HostShown(HWND hWnd);         // became visible: everything is exposed
// Some of it is being put on the screen; uncovered (client coordinates, empty for none) came into
// view from under other windows and shows what was painted there before.
void HostExposed(HWND hWnd, const RECT& uncovered);
void HostCloseRequested(HWND hWnd);

}  // namespace platform
