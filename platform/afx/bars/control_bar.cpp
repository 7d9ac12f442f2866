/*
 * Connects a control bar with its toolkit host and refreshes its items at idle time. The host is
 * not stored in the bar but looked up through the window's record at each use, so a bar without a
 * window has none and counts as not visible. The idle message reaches the derived class's
 * OnUpdateCmdUI when the bar is shown and its parent is a frame.
 */
#include "platform/afx/bars/control_bar.h"

#include "platform/afx/bars/control_bar_host.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/win32/window_record.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUIMsg)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
  // The window goes while this object is still a control bar.
  if (m_hWnd) DestroyWindow();
}

platform::ControlBarHost* CControlBar::BarHost() const { return platform::ControlBarHostOf(m_hWnd); }

// Takes effect when the frame docks the bar (CFrameWnd::DockControlBar).
void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

BOOL CControlBar::IsVisible() const {
  platform::ControlBarHost* host = BarHost();
  return host && host->IsShown();
}

CFrameWnd* CControlBar::GetDockingFrame() const { return dynamic_cast<CFrameWnd*>(GetParent()); }

void CControlBar::PostNcDestroy() {}

LRESULT CControlBar::OnIdleUpdateCmdUIMsg(WPARAM wParam, LPARAM) {
  // A hidden bar's items are left as they are until an idle pass finds it shown.
  if (!IsVisible()) return 0;
  if (CFrameWnd* frame = GetDockingFrame()) OnUpdateCmdUI(frame, BOOL(wParam));
  return 0;
}

namespace platform {

ControlBarHost* ControlBarHostOf(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? dynamic_cast<ControlBarHost*>(record->host.get()) : nullptr;
}

}  // namespace platform
