// The frame window: its creation, closing and routing, and its menu items brought up to date
// through the command route, at idle time and before a popup opens, with the check an accelerator
// makes before it sends its command.
#include "platform/afx/frames/frame_wnd.h"

#include "platform/afx/frames/frame_host.h"
#include "platform/afx/frames/frame_menu.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/winthread.h"
#include "platform/afx/resources/resources.h"
#include "platform/win32/quit.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_MESSAGE(WM_CLOSE, &CFrameWnd::OnCloseMsg)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateMsg)
  ON_MESSAGE(WM_INITMENUPOPUP, &CFrameWnd::OnIdleUpdateMsg)
  ON_MESSAGE(WM_MENUSELECT, &CFrameWnd::OnMenuSelectMsg)
  ON_COMMAND_EX_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
  ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
  ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  m_nIDHelp = nIDResource;
  m_strTitle = FrameTitleOf(nIDResource);
  m_nIDMenu = platform::FindMenu(nIDResource) ? nIDResource : 0;
  // While this is set, PostNcDestroy leaves the object alone, so when OnCreate returns -1 and the
  // window goes again, the code below can still touch members.
  m_bLoading = true;
  const BOOL created = CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, CRect(0, 0, 0, 0), pParentWnd, 0, pContext);
  m_bLoading = false;
  if (!created) return FALSE;
  platform::FramesToolkit().SetWindowIcon(m_hWnd, nIDResource);
  // The menu is looked up only once the window exists, so m_pMenu is null during creation and
  // ShowMenu does nothing until now. The gate goes in before ShowMenu installs the accelerators,
  // so that none of them works unchecked.
  if ((m_pMenu = platform::FramesToolkit().FrameMenuOf(m_hWnd))) {
    m_pMenu->SetCommandGate([this](UINT nID) { return IsCommandEnabled(nID); });
    ShowMenu(m_nIDMenu, nIDResource);
    RefreshRecentFiles();
  }
  // A frame without a document gives its windows their initial update now.
  if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  OnUpdateFrameTitle(TRUE);
  return TRUE;
}

CString CFrameWnd::FrameTitleOf(UINT nIDResource) {
  CString title;
  // A string "Editor\nDoc\nText" gives "Editor"; an id without a string gives an empty title.
  if (const std::string* text = platform::FindString(nIDResource)) AfxExtractSubString(title, text->c_str(), 0, '\n');
  return title;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

platform::WindowHost* CFrameWnd::CreateHost(const CREATESTRUCT&) { return platform::FramesToolkit().CreateFrameHost(); }

// The style is stored before OnCreateClient runs, so code called while the view is made can
// already rely on it. The creation parameter is the pContext that LoadFrame handed to CreateEx;
// the -1 makes that call fail.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  m_dwStyle = DWORD(lpCreateStruct->style);
  auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

// A frame without a view class is valid and stays empty. The test has to come before CreateView,
// which answers the same input with null and would make the creation fail.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (!pContext || !pContext->m_pNewViewClass) return TRUE;
  return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (!pContext || !pContext->m_pNewViewClass) return nullptr;
  CObject* object = pContext->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CView*>(object);
  // Reached both when no object was made and when it is no view; deleting null does nothing.
  if (!view) {
    delete object;
    return nullptr;
  }
  CRect client;
  GetClientRect(&client);
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, nID, pContext)) {
    delete view;  // a view whose creation failed has not deleted itself
    return nullptr;
  }
  return view;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  if (nCmdShow == -1) nCmdShow = IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL;
  ShowWindow(nCmdShow);
  platform::FramesToolkit().BringWindowToFront(m_hWnd);
}

// m_pViewActive changes before either view is told, so a handler that asks GetActiveView gets the
// new one. The old view hears first, and setting the same view again notifies nobody.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* old = m_pViewActive;
  if (pViewNew == old) return;
  m_pViewActive = pViewNew;
  if (!bNotify) return;
  if (old) old->OnActivateView(FALSE, pViewNew, old);
  if (pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

// A running preview gets the command before the view, so its own commands win. The first target
// that returns TRUE ends the route.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_pPreview && OnPreviewCommand(nID, nCode, pExtra)) return TRUE;
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinThread* app = AfxGetThread();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::SetWindowText(LPCTSTR lpszString) {
  platform::FramesToolkit().SetWindowCaption(m_hWnd, CString(lpszString));
}

void CFrameWnd::GetWindowText(CString& rString) const { rString = platform::FramesToolkit().WindowCaption(m_hWnd); }

// Default() is not called, so whether the window is destroyed rests with OnClose alone.
LRESULT CFrameWnd::OnCloseMsg(WPARAM, LPARAM) {
  OnClose();
  return 0;
}

// The application's pointer is cleared before the frame is deleted, so it does not dangle while
// the quit message waits in the queue. Nothing may use a member after the delete.
void CFrameWnd::PostNcDestroy() {
  CWinThread* app = AfxGetThread();
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  if (!m_bLoading) delete this;
}

namespace {

// Collects what the update handlers along the route set for one menu item.
class MenuItemCmdUI : public CCmdUI {
 public:
  explicit MenuItemCmdUI(UINT nID) { m_nID = nID; }

  void Enable(BOOL bOn) override {
    // The state starts as enabled, so a handler that only sets a check mark or text leaves the
    // item enabled.
    state.enabled = bOn != FALSE;
    CCmdUI::Enable(bOn);
  }
  void SetCheck(int nCheck) override { state.checked = nCheck != 0; }
  void SetText(LPCTSTR lpszText) override {
    text = lpszText;
    // Kept apart from the text so that an empty text set by a handler still counts, while an item
    // whose text no handler set keeps the one it has.
    textSet = true;
  }

  platform::MenuCommandState state;
  CString text;
  bool textSet = false;
};

}  // namespace

bool CFrameWnd::IsCommandEnabled(UINT nID) {
  MenuItemCmdUI ui(nID);
  // TRUE disables the command when no handler is reachable. The idle update asks in the same way,
  // so menu and accelerators agree.
  ui.DoUpdate(this, TRUE);
  return ui.state.enabled;
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  // This comes first because it can replace the recent-file items, and with them the ids that
  // CommandIds returns.
  RefreshRecentFiles();
  if (m_pMenu) {
    for (UINT id : m_pMenu->CommandIds()) {
      // A new object for each id keeps one item's check mark or text from carrying over to the
      // next.
      MenuItemCmdUI ui(id);
      ui.DoUpdate(this, TRUE);
      m_pMenu->SetCommandState(id, ui.state);
      if (ui.textSet) m_pMenu->SetCommandText(id, ui.text);
    }
  }
  OnUpdateFrameTitle(TRUE);
}

// Serves both the idle message and the opening of a popup; the parameters are ignored and the
// whole menu is refreshed. The call is virtual, so an MDI frame first puts its active child's menu
// in place.
LRESULT CFrameWnd::OnIdleUpdateMsg(WPARAM, LPARAM) {
  OnIdleUpdateCmdUI();
  return 0;
}

// The two ids are separate so that an MDI frame can show a child's menu with its own accelerators.
void CFrameWnd::ShowMenu(UINT nIDMenu, UINT nIDAccel) {
  if (!m_pMenu) return;
  m_pMenu->SetMenu(nIDMenu ? platform::FindMenu(nIDMenu) : nullptr, platform::FindAccelerators(nIDAccel));
}
