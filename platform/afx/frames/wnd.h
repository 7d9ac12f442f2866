#pragma once
// CWnd: a command target that owns a window. Messages sent to the window reach WindowProc, which
// offers them to the class's message map (chained to its bases) through OnWndMsg and hands what
// no entry takes to DefWindowProc, the platform's default handling.

#include <type_traits>

#include "platform/afx/core/cmdtarget.h"
#include "platform/afx/core/geometry.h"
#include "platform/win32/window.h"
#include "platform/win32/window_manage.h"
#include "platform/win32/window_styles.h"

class CDC;

namespace platform {
class WindowHost;
}

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  HWND m_hWnd = nullptr;

  CWnd();
  // Destroys the window if it is still alive.
  ~CWnd() override;

  HWND GetSafeHwnd() const { return m_hWnd; }
  // The CWnd that owns the window, or null for an invalid handle.
  static CWnd* FromHandle(HWND hWnd);

  // Creates the window: PreCreateWindow may adjust the parameters, then WM_CREATE and WM_SIZE
  // reach this object's map. rect is in the parent's client coordinates. FALSE when
  // PreCreateWindow refuses, the parent is not a window, or OnCreate answers -1.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID, void* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  // WM_DESTROY, then WM_NCDESTROY, after which m_hWnd is null and PostNcDestroy runs.
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

  CWnd* GetParent() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  void UpdateWindow();
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void GetClientRect(LPRECT lpRect) const;
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Sends the message to every child (and, with bDeep, every further descendant), parents first.
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

  // Every message of the window arrives here.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  // Offers the message to the map chain (WM_COMMAND through OnCommand); TRUE when it was handled.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The platform's default handling of a message no map entry took.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: offers the command id to OnCmdMsg.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // After WM_NCDESTROY, once the window is gone. Classes that live on the heap delete themselves here.
  virtual void PostNcDestroy();
  // The widget this window is to live in; null (the default) asks for a plain client-area widget.
  // Frames override it to live in their own kind of widget. The window system adopts it.
  virtual platform::WindowHost* CreateHost(const CREATESTRUCT& cs);
  // The default handling of the message being handled now.
  LRESULT Default();

  // Default handlers, so that a derived handler can call its base's. Each passes the message on to
  // the default handling (OnDisplayChange first passes it to the descendants of a top-level window).
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnTimer(UINT_PTR nIDEvent);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnCancelMode();
  LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

// The window procedure of every CWnd: finds the object and calls its WindowProc.
LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace afx {

template <class M>
struct FirstParam;
template <class C, class R, class P, class... A>
struct FirstParam<R (C::*)(P, A...)> {
  using type = std::remove_pointer_t<P>;
};
// The class a handler's first parameter points to (CDC or a class derived from it), so the
// thunk needs that class only where the handler is declared.
template <auto F>
using FirstParamOf = typename FirstParam<decltype(F)>::type;

template <auto F>
LRESULT VoidThunk(CCmdTarget* t, const AFX_MSGCALL&) {
  (Target<F>(t)->*F)();
  return 0;
}
template <auto F>
LRESULT CreateThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  return (Target<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
}
template <auto F>
LRESULT SizeThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  (Target<F>(t)->*F)(UINT(c.wParam), int(LOWORD(std::uintptr_t(c.lParam))), int(HIWORD(std::uintptr_t(c.lParam))));
  return 0;
}
template <auto F>
LRESULT EraseBkgndThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  return (Target<F>(t)->*F)(FirstParamOf<F>::FromHandle(reinterpret_cast<HDC>(c.wParam)));
}
template <auto F>
LRESULT TimerThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  (Target<F>(t)->*F)(UINT_PTR(c.wParam));
  return 0;
}
template <auto F>
LRESULT MouseThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  (Target<F>(t)->*F)(UINT(c.wParam), CPoint(c.lParam));
  return 0;
}
template <auto F>
LRESULT SetCursorThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  return (Target<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), UINT(LOWORD(std::uintptr_t(c.lParam))),
                            UINT(HIWORD(std::uintptr_t(c.lParam))));
}

}  // namespace afx

// Window-message entries; each names the handler of ThisClass with the signature shown.
// int OnCreate(LPCREATESTRUCT): 0 goes on creating the window, -1 makes the creation fail.
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &afx::CreateThunk<&ThisClass::OnCreate>},
// void OnDestroy()
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &afx::VoidThunk<&ThisClass::OnDestroy>},
// void OnSize(UINT nType, int cx, int cy): nType SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED.
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &afx::SizeThunk<&ThisClass::OnSize>},
// void OnPaint()
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &afx::VoidThunk<&ThisClass::OnPaint>},
// BOOL OnEraseBkgnd(CDC* pDC): nonzero when the background needs no further erasing.
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, &afx::EraseBkgndThunk<&ThisClass::OnEraseBkgnd>},
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &afx::TimerThunk<&ThisClass::OnTimer>},
// void OnX(UINT nFlags, CPoint point): MK_ flags, point in client coordinates.
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &afx::MouseThunk<&ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &afx::MouseThunk<&ThisClass::OnLButtonUp>},
#define ON_WM_RBUTTONDOWN() {WM_RBUTTONDOWN, 0, 0, 0, &afx::MouseThunk<&ThisClass::OnRButtonDown>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, &afx::MouseThunk<&ThisClass::OnMouseMove>},
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message): nonzero when the cursor has been set.
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, 0, 0, &afx::SetCursorThunk<&ThisClass::OnSetCursor>},
// void OnCancelMode()
#define ON_WM_CANCELMODE() {WM_CANCELMODE, 0, 0, 0, &afx::VoidThunk<&ThisClass::OnCancelMode>},
