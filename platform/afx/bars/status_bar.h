#pragma once
// CStatusBar: the bar at the bottom of a frame. Its first pane (ID_SEPARATOR) stretches and shows
// the frame's messages: the prompt of the highlighted menu item or of the button under the
// pointer, otherwise the idle text "Ready". The other panes are indicators whose texts are the
// strings of their ids.

#include <vector>

#include "platform/afx/bars/control_bar.h"
#include "platform/afx/core/cstring.h"

namespace platform {
class StatusBarHost;
}

// Pane styles: a disabled pane keeps its text but shows none.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_DISABLED = 0x04000000;

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
 public:
  CStatusBar();
  ~CStatusBar() override;

  // Creates the bar in pParentWnd (a frame) with the window and CBRS_ styles dwStyle, as window nID.
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                      UINT nID = AFX_IDW_STATUS_BAR);
  // One pane per id: ID_SEPARATOR is the message pane, which starts with the idle text; any other
  // id's pane shows that id's string. FALSE when the bar has no window or an id has no string.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

  BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
  UINT GetItemID(int nIndex) const;
  UINT GetPaneStyle(int nIndex) const;
  void SetPaneStyle(int nIndex, UINT nStyle);
  int GetCount() const { return int(m_ids.size()); }

  // Each indicator pane asks the route for its state: an update handler that disables it blanks it
  // (the frame's do so for CAP, NUM and SCRL while their lock is off); without a handler it stays.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

 protected:
  platform::WindowHost* CreateHost(const CREATESTRUCT& cs) override;

 private:
  // A bar is made only by the Create above; the window's own form stays out of reach.
  using CWnd::Create;
  platform::StatusBarHost* StatusBarHost() const;

  std::vector<UINT> m_ids;
  std::vector<UINT> m_styles;
};
