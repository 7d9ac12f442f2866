#pragma once
// The window functions the program calls on its windows, by handle.

#include "platform/win32/types.h"

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

BOOL IsWindow(HWND hWnd);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
// Marks the window (or a part of it) invalid, asking for one WM_PAINT; bErase asks for
// WM_ERASEBKGND when painting begins.
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL UpdateWindow(HWND hWnd);
// Validates the window and gives a device context on what it shows; sends WM_ERASEBKGND first
// when the invalidation asked for erasing.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
LRESULT SendMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Timers: WM_TIMER through the window's message map on the user-interface thread.
// SetTimer returns nIDEvent on success and 0 on failure. A timer of P ms ticks on a fixed grid,
// half a period past the multiples of P on the monotonic clock (schedule_grid.h), its first tick
// at least P/2 after SetTimer. KillTimer may be called from any thread and never waits for the
// user-interface thread.
typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// Cursors: resource cursors by id (MAKEINTRESOURCE) and the standard arrow.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
HCURSOR SetCursor(HCURSOR hCursor);
inline LPCTSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCTSTR>(std::uintptr_t(id)); }
inline LPCTSTR IDC_ARROW = MAKEINTRESOURCE(32512);
