// The frame's control bars: docking, finding and toggling them, and the status bar's messages.
#include "platform/afx/bars/control_bar.h"
#include "platform/afx/bars/control_bar_host.h"
#include "platform/afx/bars/status_bar.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/resources/resources.h"
#include "platform/win32/key_state.h"

namespace {

constexpr WORD kMenuClosed = 0xFFFF;
constexpr UINT kWindowListEntries = AFX_MAX_WINDOW_LIST + 1;  // with "More Windows..."

}  // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

void CFrameWnd::DockControlBar(CControlBar* pBar) {
  platform::ControlBarHost* host = pBar ? platform::ControlBarHostOf(pBar->m_hWnd) : nullptr;
  if (!host) return;
  // A side must be allowed by both the bar and the frame: top and bottom (0xA000) with top and
  // left (0x3000) leaves top (0x2000). With no side in common the bar may not float either.
  const DWORD allowed = pBar->GetDockingStyle() & m_dwDockStyle;
  host->SetDocking(allowed, allowed != 0);
  const DWORD side = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
  // The starting side comes from the bar's style and not from the allowed sides, so a bar that is
  // fixed in place is positioned too. DockAt takes a single bit: of several, the first in the
  // order top, bottom, left, right wins, and none means top.
  host->DockAt(side & CBRS_ALIGN_TOP      ? CBRS_ALIGN_TOP
               : side & CBRS_ALIGN_BOTTOM ? CBRS_ALIGN_BOTTOM
               : side & CBRS_ALIGN_LEFT   ? CBRS_ALIGN_LEFT
               : side & CBRS_ALIGN_RIGHT  ? CBRS_ALIGN_RIGHT
                                          : CBRS_ALIGN_TOP);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
  for (HWND child : platform::ChildWindows(m_hWnd))
    if (UINT(::GetDlgCtrlID(child)) == nID)
      if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandle(child))) return bar;
  return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
  if (pBar && pBar->m_hWnd) pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
  if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) bar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID) {
  CString message;
  GetMessageString(nID, message);
  SetMessageText(LPCTSTR(message));
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
  rMessage.Empty();
  // The part before the first newline is the prompt: "Open a file\nOpen" gives "Open a file". An
  // unknown id leaves the message empty, so SetMessageText(nID) then blanks the pane.
  if (const std::string* text = platform::FindString(nID)) AfxExtractSubString(rMessage, text->c_str(), 0, '\n');
}

// The command's id is also the bar's child-window id, which is how one handler can toggle
// different bars.
BOOL CFrameWnd::OnBarCheck(UINT nID) {
  CControlBar* bar = GetControlBar(nID);
  if (!bar) return FALSE;
  ShowControlBar(bar, !bar->IsVisible(), FALSE);
  return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CControlBar* bar = GetControlBar(pCmdUI->m_nID);
  if (!bar) {
    // The frame has no such bar, so the item is left to other handlers on the route.
    pCmdUI->ContinueRouting();
    return;
  }
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
  // An id other than the caps or num indicator is treated as scroll lock.
  const int key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                  : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                      : VK_SCROLL;
  // The low bit of GetKeyState is the toggle state; the mask drops the high bit, which says that
  // the key is held down.
  pCmdUI->Enable((GetKeyState(key) & 1) != 0);
}

LRESULT CFrameWnd::OnMenuSelectMsg(WPARAM wParam, LPARAM) {
  const UINT id = LOWORD(std::uintptr_t(wParam));
  // Closing is recognised by the high word and must be tested first: a low word of 0 would
  // otherwise take the id == 0 branch and blank the pane instead of restoring the idle message.
  if (HIWORD(std::uintptr_t(wParam)) == kMenuClosed) {
    SetMessageText(AFX_IDS_IDLEMESSAGE);
  } else if (id >= AFX_IDM_FIRST_MDICHILD && id < AFX_IDM_FIRST_MDICHILD + kWindowListEntries) {
    SetMessageText(AFX_IDS_MDICHILD);
  } else if (id == 0) {
    SetMessageText("");  // a popup or an item without a command
  } else {
    SetMessageText(id);
  }
  return 0;
}
