#pragma once
// Creating, destroying and arranging windows: what the framework's CWnd builds on. Program code
// works through CWnd; these are for the framework. All of them belong to the user-interface thread.

#include <vector>

#include "platform/win32/types.h"

// What a window is created with; WM_CREATE carries a pointer to it.
struct CREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;  // for a child window: its control id
  HWND hwndParent;
  int cy;
  int cx;
  int y;  // position in the parent's client area (on the screen for a top-level window)
  int x;
  LONG style;
  LPCTSTR lpszName;
  LPCTSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

// Every message to a window goes through its procedure.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

namespace platform {

class WindowHost;  // the widget a window lives in (platform/qt/win32/qt_window_host.h)

// Creates a window served by proc, sends WM_CREATE (with &cs) and, unless that answers -1, WM_SIZE
// with the client size; shows it when cs.style has WS_VISIBLE. owner is the object proc serves,
// readable from the first message on (WindowOwner). host, when given, is adopted as the window's
// widget; otherwise the window gets a plain client-area widget. A window with a parent lies in the
// parent's client area. Returns null when the parent is not a window, WS_CHILD comes without a
// parent, or WM_CREATE answered -1 (the window is then destroyed again).
HWND CreateWindowRecord(CREATESTRUCT& cs, WNDPROC proc, void* owner, WindowHost* host = nullptr);
// The owner given at creation, or null for an invalid handle.
void* WindowOwner(HWND hWnd);
// The direct children of a window, in creation order.
std::vector<HWND> ChildWindows(HWND hWnd);
// The windows without a parent, in creation order.
std::vector<HWND> TopLevelWindows();

}  // namespace platform

// Sends WM_DESTROY to the window and then its descendants, destroys the children (each getting its
// WM_NCDESTROY), kills the window's timers, sends WM_NCDESTROY and frees the handle.
BOOL DestroyWindow(HWND hWnd);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsWindowVisible(HWND hWnd);
HWND GetParent(HWND hWnd);
int GetDlgCtrlID(HWND hWnd);
