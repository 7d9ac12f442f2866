#pragma once
// CMDIChildWnd: a frame inside the main frame's MDI client area, holding one view of one document.
// Its caption is its document's title (":n" added when the document has several windows); it
// brings its template's menu and accelerators to the main frame's menu bar while it is active.

#include "platform/afx/frames/frame_wnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIChildWnd)
 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // Creates the child frame in pParentWnd's MDI client area (the application's main window when
  // null, which must be a CMDIFrameWnd), with the menu, accelerators and icon of nIDResource and
  // the view of pContext. Hidden until InitialUpdateFrame or ActivateFrame shows it.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

  // Makes this child the active one of its main frame.
  void MDIActivate();
  // Shows the child (maximised when the active child is maximised) and makes it the active one.
  void ActivateFrame(int nCmdShow = -1) override;
  // The caption: the document's title, with ":n" for window n of several.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  // The child's view, then the child itself; the main frame offers the application afterwards.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  // The child lives in an MDI sub-window of the main frame's client area.
  platform::WindowHost* CreateHost(const CREATESTRUCT& cs) override;
  // WM_DESTROY: another child becomes the active one.
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  friend class CMDIFrameWnd;
  CMDIFrameWnd* m_pMDIFrame = nullptr;
};
