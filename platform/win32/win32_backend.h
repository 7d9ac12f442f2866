#pragma once
// What the window system needs of a toolkit: hosts for plain windows, the user-interface thread,
// the timers behind SetTimer, the end of the event loop, the screen, cursors and the lock keys.
// A backend implements it; the portable code reaches it only through Win32Toolkit().

#include <cstdint>
#include <functional>

#include "platform/win32/types.h"
#include "platform/win32/window_host.h"

namespace platform {

class Win32Backend {
 public:
  virtual ~Win32Backend() = default;

  // A host whose client area shows the window's image and nothing else.
  virtual WindowHost* CreatePlainHost() = 0;

  // True on the thread that runs the event loop.
  virtual bool OnUiThread() = 0;
  // Runs work on the user-interface thread from its event loop, later; callable from any thread,
  // never waits.
  virtual void PostToUiThread(std::function<void()> work) = 0;

  // Starts a repeating timer that calls TimerFired(serial) every elapseMs, on the grid of
  // schedule_grid.h's FirstTimerTick and NextTimerTick; runs on the user-interface thread and
  // returns false when no timer could be made.
  virtual bool StartTimer(UINT elapseMs, std::uint64_t serial) = 0;
  // Stops that timer; callable from any thread, never waits.
  virtual void StopTimer(std::uint64_t serial) = 0;

  // Asks the running event loop to end with nExitCode once the current message has been handled;
  // without a running loop nothing happens.
  virtual void PostQuit(int nExitCode) = 0;

  // The screen's size in pixels, which the primary surface measures.
  virtual SIZE ScreenSize() = 0;

  // Shows the cursor (null: none) over the window's client area.
  virtual void ShowCursorOver(HWND hWnd, const HCURSOR__* cursor) = 0;

  // The colour of a display element (COLOR_BTNFACE ...) in the current palette; black for an
  // index it does not know.
  virtual COLORREF SysColor(int nIndex) = 0;

  // Whether the lock of VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on; false where the keyboard
  // cannot be read.
  virtual bool IsKeyLocked(int nVirtKey) = 0;
};

// The installed backend's window system. Using the window system before a backend is installed
// ends the program with a message saying so.
Win32Backend& Win32Toolkit();
// Installs (or, with null, removes) the window system's backend; the aggregate installer calls it.
void SetWin32Backend(Win32Backend* backend);

}  // namespace platform
