#pragma once
// What the frames ask of the toolkit side: hosts for the frame windows, their captions and icons,
// their menu bars and the MDI client area. Internal to the platform's frame files; the Qt side
// lives in platform/qt/afx/frames/.

#include <functional>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/win32/window_host.h"

namespace platform {

class FrameMenu;

// A top-level frame: a main window with a menu bar and room for toolbars and a status bar around
// its client area. The window's children fill the client area (one view, or the MDI client).
WindowHost* CreateFrameHost();
// The MDI client: the area in which the child frames lie; it fills its parent frame's client area.
WindowHost* CreateMdiClientHost();
// An MDI child frame: a sub-window of the MDI client; its children (the view) fill it.
WindowHost* CreateMdiChildHost();

// The caption of a frame (or dialog) window; empty for a window without a caption.
void SetWindowCaption(HWND hWnd, const CString& caption);
CString WindowCaption(HWND hWnd);
// Gives the window the icon of resource iconId; nothing when there is no such icon.
void SetWindowIcon(HWND hWnd, UINT iconId);
// Brings a top-level window to the front and gives it the keyboard.
void BringWindowToFront(HWND hWnd);

// The menu bar of a top-level frame window, or null for any other window.
FrameMenu* FrameMenuOf(HWND hWnd);

// The child frames in an MDI client window.
class MdiArea {
 public:
  virtual ~MdiArea() = default;
  // Called with the child window that became active, or null when none is; not for a child being
  // destroyed. Set once by the frame that owns the area.
  virtual void SetActivationHandler(std::function<void(HWND)> handler) = 0;
  // The active child window (the one last activated while the area had any), or null.
  virtual HWND Active() const = 0;
  virtual void Activate(HWND hWndChild) = 0;
  // A child window is being destroyed: activate the one active before it, if any.
  virtual void ChildGoing(HWND hWndChild) = 0;
  // The live child windows, in the order they were made.
  virtual std::vector<HWND> Children() const = 0;
  virtual bool IsMaximized(HWND hWndChild) const = 0;
  virtual bool IsMinimized(HWND hWndChild) const = 0;
  virtual void Cascade() = 0;
  virtual void Tile() = 0;
  // Lines the minimised children up along the bottom.
  virtual void ArrangeIcons() = 0;
};
// The MDI area of an MDI client window, or null.
MdiArea* MdiAreaOf(HWND hWndMDIClient);

}  // namespace platform
