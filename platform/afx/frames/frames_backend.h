#pragma once
// What the frames need of a toolkit: hosts for the frame windows, their captions and icons, their
// menu bars and the MDI client area. The portable code reaches it only through FramesToolkit().

#include "platform/afx/core/cstring.h"
#include "platform/afx/frames/frame_host.h"
#include "platform/win32/types.h"
#include "platform/win32/window_host.h"

namespace platform {

class FrameMenu;

class FramesBackend {
 public:
  virtual ~FramesBackend() = default;

  // A top-level frame: a main window with a menu bar and room for toolbars and a status bar
  // around its client area. The window's children fill the client area (one view, or the MDI
  // client).
  virtual WindowHost* CreateFrameHost() = 0;
  // The MDI client: the area in which the child frames lie; it fills its parent frame's client
  // area.
  virtual WindowHost* CreateMdiClientHost() = 0;
  // An MDI child frame: a sub-window of the MDI client; its children (the view) fill it.
  virtual WindowHost* CreateMdiChildHost() = 0;

  // The caption of a frame (or dialog) window; empty for a window without a caption.
  virtual void SetWindowCaption(HWND hWnd, const CString& caption) = 0;
  virtual CString WindowCaption(HWND hWnd) = 0;
  // Gives the window the icon of resource iconId; nothing when there is no such icon.
  virtual void SetWindowIcon(HWND hWnd, UINT iconId) = 0;
  // Brings a top-level window to the front and gives it the keyboard.
  virtual void BringWindowToFront(HWND hWnd) = 0;

  // The menu bar of a top-level frame window, or null for any other window.
  virtual FrameMenu* FrameMenuOf(HWND hWnd) = 0;
  // The MDI area of an MDI client window, or null.
  virtual MdiArea* MdiAreaOf(HWND hWndMDIClient) = 0;
};

// The installed backend's frames; ends the program with a message when none is installed.
FramesBackend& FramesToolkit();
void SetFramesBackend(FramesBackend* backend);

}  // namespace platform
