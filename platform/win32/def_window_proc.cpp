// The default handling of the messages that no window procedure handles itself.
#include "platform/win32/messages.h"
#include "platform/win32/window.h"
#include "platform/win32/window_manage.h"
#include "platform/win32/window_record.h"

LRESULT DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hWnd)) return 0;
  switch (msg) {
    case WM_PAINT: {  // painting nothing still validates the window
      PAINTSTRUCT ps;
      if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return platform::EraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_SETCURSOR: {
      // The parent may choose the cursor for its children; otherwise a window over its own client
      // area shows the arrow.
      HWND parent = GetParent(hWnd);
      if (parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (reinterpret_cast<HWND>(wParam) == hWnd && LOWORD(std::uintptr_t(lParam)) == HTCLIENT)
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
      return FALSE;
    }
    case WM_TIMER:  // a timer made with a procedure calls it
      if (lParam) reinterpret_cast<TIMERPROC>(lParam)(hWnd, WM_TIMER, UINT_PTR(wParam), 0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    default:
      return 0;
  }
}
