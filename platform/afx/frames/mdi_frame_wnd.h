#pragma once
// CMDIFrameWnd: the main window of a multiple-document program. Its client area is the MDI client,
// in which the child frames (CMDIChildWnd) lie. Commands go to the active child frame first; the
// menu bar shows the active child's menu (its template's) or, with no child, the frame's own; the
// Window menu arranges the children and lists them at its end.

#include <vector>

#include "platform/afx/frames/frame_wnd.h"

class CMDIChildWnd;
namespace platform {
class MdiArea;
}

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIFrameWnd)
 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // The active child frame, or null when there is none; *pbMaximized tells whether it is maximised.
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  // Makes the child frame the active one.
  void MDIActivate(CWnd* pWndActivate);
  // Arrange the child frames: overlapping, as tiles, and minimised ones along the bottom.
  void MDICascade();
  void MDITile();
  void MDIIconArrange();
  // The active child, or this frame when there is none.
  CFrameWnd* GetActiveFrame() override;
  // The active child frame's document, or null.
  CDocument* GetActiveDocument() override;

  // The active child frame first (its view, the view's document, the child itself), then this
  // frame and the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The frame's title; with FWS_ADDTOTITLE and an active child that is not maximised, followed by
  // " - " and the child's document title.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  // Also refreshes the menu (the active child's or the frame's own, with the list of windows).
  void OnIdleUpdateCmdUI() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // The MDI client window, the parent of every child frame.
  HWND m_hWndMDIClient = nullptr;

 protected:
  // Makes the MDI client area.
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  // WM_DESTROY: from here on no child becomes active.
  void OnDestroy();

  // ID_WINDOW_NEW: another child frame and view on the active child's document, made by that
  // document's template (CreateNewFrame, then InitialUpdateFrame).
  void OnWindowNew();
  // ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE.
  void OnWindowCascade();
  void OnWindowTile();
  void OnWindowArrange();
  // The Window commands are enabled while a child frame exists.
  void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
  // The window-list entries at the end of the Window menu activate their child frame.
  void OnWindowListCommand(UINT nID);
  // "More Windows...": the Select Window dialog lists every child frame, the active one selected;
  // the chosen one becomes active.
  void OnWindowMore();

  DECLARE_MESSAGE_MAP()

 private:
  friend class CMDIChildWnd;
  class MDIClient;

  platform::MdiArea* Area() const;
  // A child window became active, or none is (null): switch menus, tell the views, recaption.
  void OnChildActivated(HWND hWndActive);
  // A child frame is being destroyed: another one becomes active.
  void OnChildGoing(CMDIChildWnd* pChild);
  // A child's caption changed: the window list and the frame's caption follow.
  void OnChildCaptionChanged();
  // Shows the active child's menu (or the frame's own) and the list of child windows.
  void RefreshMenu();
  // The child frames' windows, in the order they were made.
  std::vector<HWND> ListedChildren() const;
  static CString CaptionOf(HWND hWndChild);

  // Activates a child, restoring it first when it is minimised.
  void ActivateListed(HWND hWndChild);

  CMDIChildWnd* m_pActiveChild = nullptr;
  bool m_bDestroying = false;
  // The child window each entry of the window list stands for.
  std::vector<HWND> m_windowList;
};

// Commands of the Window menu's list of child frames: the first entry's id; 9 entries at most,
// the active child always among them; with more children, "More Windows..." follows.
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
constexpr UINT AFX_MAX_WINDOW_LIST = 9;
constexpr UINT AFX_IDM_MORE_WINDOWS = AFX_IDM_FIRST_MDICHILD + AFX_MAX_WINDOW_LIST;
