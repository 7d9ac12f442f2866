/*
 * Keeps the ids and styles of the panes in two parallel vectors and hands texts and visibility to
 * a toolkit host. SetIndicators replaces both vectors and the host's panes together, and since it
 * needs the host it has to follow Create. During an update, OnUpdateCmdUI wraps each indicator in
 * a PaneCmdUI and sends it along the target's command route; what a handler sets comes back
 * through SetPaneStyle and SetPaneText.
 */
#include "platform/afx/bars/status_bar.h"

#include "platform/afx/bars/bars_backend.h"
#include "platform/afx/bars/control_bar_host.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/resources/resources.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

platform::WindowHost* CStatusBar::CreateHost(const CREATESTRUCT&) {
  return platform::BarsToolkit().CreateStatusBarHost();
}

platform::StatusBarHost* CStatusBar::StatusBarHost() const { return dynamic_cast<platform::StatusBarHost*>(BarHost()); }

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
  // WS_CHILD and WS_VISIBLE concern the window, not the bar, so they are left out of m_dwStyle;
  // the window itself still gets them from dwStyle below.
  m_dwStyle = dwStyle & ~(WS_CHILD | WS_VISIBLE);
  return CWnd::CreateEx(0, nullptr, nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  platform::StatusBarHost* host = StatusBarHost();
  if (!host || nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
  // The texts are gathered first, so an id without a string fails the call before m_ids, m_styles
  // or the host have changed.
  std::vector<CString> texts;
  for (int i = 0; i < nIDCount; ++i) {
    const UINT id = lpIDArray[i];
    const std::string* text = platform::FindString(id == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : id);
    if (!text && id != ID_SEPARATOR) return FALSE;
    texts.emplace_back(text ? text->c_str() : "");
  }
  m_ids.assign(lpIDArray, lpIDArray + nIDCount);
  m_styles.assign(m_ids.size(), SBPS_NORMAL);
  host->SetPanes(texts);
  return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL) {
  platform::StatusBarHost* host = StatusBarHost();
  return host && host->SetPaneText(nIndex, CString(lpszNewText ? lpszNewText : ""));
}

UINT CStatusBar::GetItemID(int nIndex) const {
  // An index out of range gives the same answer as a real message pane, so a caller that must tell
  // them apart has to check GetCount.
  return nIndex >= 0 && std::size_t(nIndex) < m_ids.size() ? m_ids[std::size_t(nIndex)] : ID_SEPARATOR;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
  return nIndex >= 0 && std::size_t(nIndex) < m_styles.size() ? m_styles[std::size_t(nIndex)] : SBPS_NORMAL;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
  if (nIndex < 0 || std::size_t(nIndex) >= m_styles.size()) return;
  m_styles[std::size_t(nIndex)] = nStyle;
  if (platform::StatusBarHost* host = StatusBarHost()) host->SetPaneShown(nIndex, (nStyle & SBPS_DISABLED) == 0);
}

namespace {

// What an update handler along the route sets for one indicator pane.
class PaneCmdUI : public CCmdUI {
 public:
  PaneCmdUI(CStatusBar* bar, int index) : m_bar(bar) {
    m_nIndex = UINT(index);
    m_nID = bar->GetItemID(index);
  }
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    const UINT style = m_bar->GetPaneStyle(int(m_nIndex));
    // Only the disabled bit changes; other style bits of the pane survive the update.
    m_bar->SetPaneStyle(int(m_nIndex), bOn ? style & ~SBPS_DISABLED : style | SBPS_DISABLED);
  }
  void SetCheck(int) override {}
  void SetText(LPCTSTR lpszText) override { m_bar->SetPaneText(int(m_nIndex), lpszText); }

 private:
  CStatusBar* m_bar;
};

}  // namespace

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItemID(i) == ID_SEPARATOR) continue;  // the message pane follows the frame's messages
    PaneCmdUI pane(this, i);
    pane.DoUpdate(pTarget, FALSE);
  }
}
