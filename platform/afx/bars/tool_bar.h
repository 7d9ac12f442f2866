#pragma once
// CToolBar: a row of command buttons loaded from a toolbar resource and its bitmap. A button sends
// its command to the frame; its enabled and checked state follow the frame's command route at
// idle time (a command without a reachable handler is disabled); its tooltip is the text after
// the newline of the command's string, its prompt (shown in the status bar while the pointer
// rests on it) the text before. CToolBarCtrl is the control's message interface on the same window.

#include <vector>

#include "platform/afx/bars/control_bar.h"

// The toolbar control message TB_HIDEBUTTON: wParam the command id, lParam 1 to hide or 0 to show;
// answers TRUE when the toolbar has such a button.
constexpr UINT TB_HIDEBUTTON = WM_USER + 4;

// Toolbar control style: flat buttons that show their edge only under the pointer.
constexpr DWORD TBSTYLE_FLAT = 0x0800;

namespace platform {
class ToolBarHost;
}

// The toolbar control's calls, each a message sent synchronously to the toolbar's window.
class CToolBarCtrl {
 public:
  HWND m_hWnd = nullptr;

  // Hides (bHide TRUE) or shows the button of command nID; FALSE when there is none.
  BOOL HideButton(int nID, BOOL bHide = TRUE);
};

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  CToolBar();
  ~CToolBar() override;

  // Creates the bar in pParentWnd (a frame) with the toolbar control style dwCtrlStyle and the
  // window and CBRS_ styles dwStyle, as window nID; rcBorders is the margin around the buttons.
  // The bar has no buttons until LoadToolBar.
  virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                        UINT nID = AFX_IDW_TOOLBAR);
  // Takes the buttons of toolbar resource nIDResource and their images from bitmap nIDResource.
  // FALSE when the bar has no window or either resource is missing.
  BOOL LoadToolBar(UINT nIDResource);

  CToolBarCtrl& GetToolBarCtrl() const { return m_ctrl; }

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

 protected:
  LRESULT OnHideButton(WPARAM wParam, LPARAM lParam);
  platform::WindowHost* CreateHost(const CREATESTRUCT& cs) override;

  DECLARE_MESSAGE_MAP()

 private:
  // A bar is made only by the CreateEx above; the window's own forms stay out of reach.
  using CWnd::CreateEx;
  platform::ToolBarHost* ToolBarHost() const;
  // The pointer rests on button nID (0: left the buttons): the frame's status bar shows its prompt.
  void OnHover(UINT nID);

  mutable CToolBarCtrl m_ctrl;
  DWORD m_dwCtrlStyle = 0;
};
