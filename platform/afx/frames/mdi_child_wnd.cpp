#include "platform/afx/frames/mdi_child_wnd.h"

#include "platform/afx/frames/frame_host.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/winthread.h"
#include "platform/afx/resources/resources.h"

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

platform::WindowHost* CMDIChildWnd::CreateHost(const CREATESTRUCT&) {
  return platform::FramesToolkit().CreateMdiChildHost();
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  auto* mdi = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetMainWnd());
  CWnd* client = mdi ? CWnd::FromHandle(mdi->m_hWndMDIClient) : nullptr;
  if (!client) return FALSE;
  m_pMDIFrame = mdi;
  m_nIDHelp = nIDResource;
  m_strTitle = FrameTitleOf(nIDResource);
  m_nIDMenu = platform::FindMenu(nIDResource) ? nIDResource : 0;
  m_bLoading = true;
  const BOOL created =
      CreateEx(0, nullptr, m_strTitle, dwDefaultStyle | WS_CHILD, CRect(0, 0, 0, 0), client, 0, pContext);
  m_bLoading = false;
  if (!created) return FALSE;
  platform::FramesToolkit().SetWindowIcon(m_hWnd, nIDResource);
  return TRUE;
}

void CMDIChildWnd::MDIActivate() {
  if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
  // A new child takes the place of a maximised one maximised, as the area keeps one maximised.
  BOOL maximized = FALSE;
  CMDIChildWnd* active = m_pMDIFrame ? m_pMDIFrame->MDIGetActive(&maximized) : nullptr;
  if (nCmdShow == -1) nCmdShow = (active && active != this && maximized) ? SW_SHOWMAXIMIZED : SW_SHOW;
  ShowWindow(nCmdShow);
  MDIActivate();
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The main frame offers the command to itself and the application after this child.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Its own map only: the frame route (view, document, application) is the main frame's, which
  // offers the command here first.
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);  // NOLINT(bugprone-parent-virtual-call)
}

void CMDIChildWnd::OnDestroy() {
  if (m_pMDIFrame) m_pMDIFrame->OnChildGoing(this);
  Default();
}
