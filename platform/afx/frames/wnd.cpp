/*
 * Binds C++ objects to windows and turns window messages into member calls. CreateEx registers the
 * object with its window; AfxWndProc finds it again for each message, records the message per
 * thread and calls WindowProc, which tries the message map and falls back to DefWindowProc. The
 * base handlers replay that record through Default, so they make sense only while a message is
 * being handled. After WM_NCDESTROY the handle is cleared and PostNcDestroy runs last.
 */
#include "platform/afx/frames/wnd.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_MESSAGE(WM_DISPLAYCHANGE, &CWnd::OnDisplayChange)
END_MESSAGE_MAP()

namespace {

// The message being handled on this thread, for Default(); saved and restored around each
// message, as handlers send messages of their own.
struct CurrentMessage {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
thread_local CurrentMessage t_current;

class CurrentMessageScope {
 public:
  CurrentMessageScope(UINT message, WPARAM wParam, LPARAM lParam) : m_saved(t_current) {
    t_current = CurrentMessage{message, wParam, lParam};
  }
  ~CurrentMessageScope() { t_current = m_saved; }

 private:
  CurrentMessage m_saved;
};

void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  for (HWND child : platform::ChildWindows(hWnd)) {
    ::SendMessage(child, message, wParam, lParam);
    if (bDeep) SendToDescendants(child, message, wParam, lParam, bDeep);
  }
}

}  // namespace

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = static_cast<CWnd*>(platform::WindowOwner(hWnd));
  if (!wnd) return ::DefWindowProc(hWnd, message, wParam, lParam);
  if (!wnd->m_hWnd) wnd->m_hWnd = hWnd;  // the first message arrives while the window is being created
  LRESULT result;
  {
    CurrentMessageScope scope(message, wParam, lParam);
    result = wnd->WindowProc(message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    // Cleared before PostNcDestroy, so that an object deleting itself there does not have its
    // destructor call DestroyWindow again. Nothing after that call may touch wnd, which is why the
    // result sits in a local.
    wnd->m_hWnd = nullptr;
    wnd->PostNcDestroy();  // may delete wnd
  }
  return result;
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Virtual calls resolve to CWnd's own versions here, so derived overrides miss these last
  // messages, and the empty PostNcDestroy runs instead of one that would delete the object twice.
  if (m_hWnd) DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd) { return static_cast<CWnd*>(platform::WindowOwner(hWnd)); }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  // An object holds one window at a time; a second creation fails and leaves the first window
  // alone.
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs{};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = LONG(dwStyle);
  cs.x = rect.left;
  cs.y = rect.top;
  // The window system wants a size, not a far corner: left 10 and right 110 give x 10 and cx 100.
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  // A child window has no menu, so its id travels in this field.
  cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(nID));
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    // No window exists, so no WM_NCDESTROY will come; calling this directly lets a heap object
    // delete itself. The object may be gone afterwards, so only a constant is returned.
    PostNcDestroy();
    return FALSE;
  }
  // Messages arrive before this call returns, and AfxWndProc fills in m_hWnd on the first of them,
  // so handlers such as OnCreate can already use the handle.
  return platform::CreateWindowRecord(cs, &AfxWndProc, this, CreateHost(cs)) != nullptr;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PostNcDestroy() {}
platform::WindowHost* CWnd::CreateHost(const CREATESTRUCT&) { return nullptr; }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  SendToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    // A command nobody takes counts as unhandled, so WindowProc still gives it to DefWindowProc.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *pResult = 1;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
  if (!entry) return FALSE;
  *pResult = entry->pfn(this, AFX_MSGCALL{message, wParam, lParam, nullptr});
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Only the low word is the id: 0x00010064 is routed as 0x64. The high word is dropped, and every
// command goes out as CN_COMMAND.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), CN_COMMAND, nullptr, nullptr); }

// Uses the parameters as they arrived, so a handler that passes altered arguments to its base does
// not change what the default handling sees.
LRESULT CWnd::Default() { return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam); }

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
void CWnd::OnCancelMode() { Default(); }

// A descendant running this same handler has a parent and does not forward again; otherwise a
// window two levels down would receive the message twice.
LRESULT CWnd::OnDisplayChange(WPARAM wParam, LPARAM lParam) {
  // A top-level window passes the change on to every window inside it.
  if (!::GetParent(m_hWnd)) SendMessageToDescendants(WM_DISPLAYCHANGE, wParam, lParam, TRUE);
  return Default();
}
