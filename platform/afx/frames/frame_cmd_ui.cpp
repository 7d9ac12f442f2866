// The frame's menu items brought up to date through the command route, at idle time and before
// a popup opens, and the check an accelerator makes before it sends its command.
#include "platform/afx/frames/frame_menu.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/resources/resources.h"

namespace {

// Collects what the update handlers along the route set for one menu item.
class MenuItemCmdUI : public CCmdUI {
 public:
  explicit MenuItemCmdUI(UINT nID) { m_nID = nID; }

  void Enable(BOOL bOn) override {
    state.enabled = bOn != FALSE;
    CCmdUI::Enable(bOn);
  }
  void SetCheck(int nCheck) override { state.checked = nCheck != 0; }
  void SetText(LPCTSTR lpszText) override {
    text = lpszText;
    textSet = true;
  }

  platform::MenuCommandState state;
  CString text;
  bool textSet = false;
};

}  // namespace

bool CFrameWnd::IsCommandEnabled(UINT nID) {
  MenuItemCmdUI ui(nID);
  ui.DoUpdate(this, TRUE);
  return ui.state.enabled;
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  RefreshRecentFiles();
  if (m_pMenu) {
    for (UINT id : m_pMenu->CommandIds()) {
      MenuItemCmdUI ui(id);
      ui.DoUpdate(this, TRUE);
      m_pMenu->SetCommandState(id, ui.state);
      if (ui.textSet) m_pMenu->SetCommandText(id, ui.text);
    }
  }
  OnUpdateFrameTitle(TRUE);
}

LRESULT CFrameWnd::OnIdleUpdateMsg(WPARAM, LPARAM) {
  OnIdleUpdateCmdUI();
  return 0;
}

void CFrameWnd::ShowMenu(UINT nIDMenu, UINT nIDAccel) {
  if (!m_pMenu) return;
  m_pMenu->SetMenu(nIDMenu ? platform::FindMenu(nIDMenu) : nullptr, platform::FindAccelerators(nIDAccel));
}
