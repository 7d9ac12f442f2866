/*
 * Runs a main frame whose client area holds child frames, and lets the active child supply the
 * menu, the document and the first answer to a command. The area reports a change of active child
 * through the handler set in OnCreateClient; OnChildActivated then records it in m_pActiveChild,
 * tells the views and refreshes menu and title. RefreshMenu also stores the listed handles in
 * m_windowList, from which OnWindowListCommand turns a menu id back into a window, so the shown
 * list and m_windowList must change together. OnDestroy cuts off the handler before the children
 * go.
 */
#include "platform/afx/frames/mdi_frame_wnd.h"

#include "platform/afx/frames/frame_host.h"
#include "platform/afx/frames/frame_menu.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/afx/resources/resources.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
  ON_WM_DESTROY()
  ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
  ON_COMMAND(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade)
  ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile)
  ON_COMMAND(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
  ON_COMMAND_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + AFX_MAX_WINDOW_LIST - 1,
                   &CMDIFrameWnd::OnWindowListCommand)
  ON_COMMAND(AFX_IDM_MORE_WINDOWS, &CMDIFrameWnd::OnWindowMore)
END_MESSAGE_MAP()

// The MDI client window: a plain window in a QMdiArea-like host, deleted with its window.
class CMDIFrameWnd::MDIClient : public CWnd {
 protected:
  platform::WindowHost* CreateHost(const CREATESTRUCT&) override {
    return platform::FramesToolkit().CreateMdiClientHost();
  }
  void PostNcDestroy() override { delete this; }
};

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
  auto* client = new MDIClient;
  CRect area;
  GetClientRect(&area);
  if (!client->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, area, this, AFX_IDW_PANE_FIRST)) return FALSE;
  // Must be stored before the next line, because Area() finds the MDI area by this handle.
  m_hWndMDIClient = client->m_hWnd;
  if (platform::MdiArea* mdi = Area()) mdi->SetActivationHandler([this](HWND hWnd) { OnChildActivated(hWnd); });
  return TRUE;
}

// Null when the handle belongs to no MDI client, so callers test the result each time.
platform::MdiArea* CMDIFrameWnd::Area() const { return platform::FramesToolkit().MdiAreaOf(m_hWndMDIClient); }

void CMDIFrameWnd::OnDestroy() {
  // From here on the children go one by one; none of them becomes active any more.
  if (platform::MdiArea* mdi = Area()) mdi->SetActivationHandler(nullptr);
  m_pActiveChild = nullptr;
  // Each child still calls OnChildGoing as it goes. With this flag set RefreshMenu returns at
  // once, and with no active child recorded the views get no activation calls.
  m_bDestroying = true;
  Default();
}

// Answers from the recorded child, not from the area; *pbMaximized is FALSE when there is no
// active child.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  if (pbMaximized) {
    platform::MdiArea* mdi = Area();
    *pbMaximized = m_pActiveChild && mdi && mdi->IsMaximized(m_pActiveChild->m_hWnd);
  }
  return m_pActiveChild;
}

// Only asks the area; m_pActiveChild follows when the area calls the activation handler.
void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  if (platform::MdiArea* mdi = Area(); mdi && pWndActivate) mdi->Activate(pWndActivate->m_hWnd);
}

void CMDIFrameWnd::MDICascade() {
  if (platform::MdiArea* mdi = Area()) mdi->Cascade();
}

void CMDIFrameWnd::MDITile() {
  if (platform::MdiArea* mdi = Area()) mdi->Tile();
}

void CMDIFrameWnd::MDIIconArrange() {
  if (platform::MdiArea* mdi = Area()) mdi->ArrangeIcons();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  if (m_pActiveChild) return m_pActiveChild;
  return this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
  // An active child without a document gives null; the frame's own view is not asked instead.
  return m_pActiveChild ? m_pActiveChild->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

// The child's route leaves out the application, so the base call offers it the command once, after
// the frame itself.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_pActiveChild && m_pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
  // Has to come before the base call, which sets the state of the items then shown; a menu put in
  // afterwards would miss it.
  RefreshMenu();
  CFrameWnd::OnIdleUpdateCmdUI();
}

void CMDIFrameWnd::RefreshMenu() {
  if (!Menu() || m_bDestroying) return;
  // The active child brings its template's menu and accelerators; without accelerators of its
  // own it keeps the frame's.
  UINT menuId = m_nIDMenu;
  UINT accelId = m_nIDHelp;
  if (m_pActiveChild) {
    // Menu and accelerators are chosen separately: a child with a menu but no accelerator table
    // shows its menu with the frame's accelerators.
    if (m_pActiveChild->m_nIDMenu) menuId = m_pActiveChild->m_nIDMenu;
    if (platform::FindAccelerators(m_pActiveChild->m_nIDHelp)) accelId = m_pActiveChild->m_nIDHelp;
  }
  ShowMenu(menuId, accelId);

  const std::vector<HWND> children = ListedChildren();
  // Stays -1 when no child is active.
  int active = -1;
  for (std::size_t i = 0; i < children.size(); ++i)
    if (m_pActiveChild && children[i] == m_pActiveChild->m_hWnd) active = int(i);
  // The first nine, or the first eight and the active one when it comes later.
  m_windowList = children;
  if (m_windowList.size() > AFX_MAX_WINDOW_LIST) m_windowList.resize(AFX_MAX_WINDOW_LIST);
  // With twelve children and index 10 active, the list holds children 0 to 7 and then 10, and the
  // checked entry becomes 8. Index 8 already fits and changes nothing.
  if (active >= int(AFX_MAX_WINDOW_LIST)) {
    m_windowList.back() = children[std::size_t(active)];
    active = int(AFX_MAX_WINDOW_LIST) - 1;
  }
  std::vector<CString> captions;
  for (HWND hWnd : m_windowList) captions.push_back(CaptionOf(hWnd));
  CString more;
  // Up to the limit the text stays empty, which leaves out the item for more windows.
  if (children.size() > AFX_MAX_WINDOW_LIST) AfxLoadString(AFX_IDS_MORE_WINDOWS, more);
  Menu()->SetWindowList(captions, active, more);
}

// The order is that of creation, so activating a window does not move it in the menu.
std::vector<HWND> CMDIFrameWnd::ListedChildren() const {
  std::vector<HWND> children;
  if (platform::MdiArea* mdi = Area())
    for (HWND hWnd : mdi->Children())
      if (dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(hWnd))) children.push_back(hWnd);
  return children;
}

CString CMDIFrameWnd::CaptionOf(HWND hWndChild) {
  CString caption;
  if (CWnd* child = CWnd::FromHandle(hWndChild)) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(child)) frame->GetWindowText(caption);
  }
  return caption;
}

// A null handle means that no child is active. The old child is still used here, so a closing one
// must report while its object exists, as CMDIChildWnd::OnDestroy does. m_pActiveChild changes
// before the views are told, so their handlers already find the new child through GetActiveFrame.
void CMDIFrameWnd::OnChildActivated(HWND hWndActive) {
  auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(hWndActive));
  if (child == m_pActiveChild) return;
  CMDIChildWnd* old = m_pActiveChild;
  m_pActiveChild = child;
  CView* oldView = old ? old->GetActiveView() : nullptr;
  CView* newView = child ? child->GetActiveView() : nullptr;
  if (oldView) oldView->OnActivateView(FALSE, newView, oldView);
  if (newView) newView->OnActivateView(TRUE, newView, oldView);
  RefreshMenu();
  OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnChildGoing(CMDIChildWnd* pChild) {
  // If another child takes over, the area's handler runs OnChildActivated and m_pActiveChild no
  // longer equals pChild below.
  if (platform::MdiArea* mdi = Area()) mdi->ChildGoing(pChild->m_hWnd);
  // When no other child was there to take over, the area has reported none.
  if (m_pActiveChild == pChild) OnChildActivated(nullptr);
  // Needed when an inactive child closes, as no activation then refreshes the window list.
  RefreshMenu();
}

// The window list shows the children's captions, so it is rebuilt along with the frame's title.
void CMDIFrameWnd::OnChildCaptionChanged() {
  if (m_bDestroying) return;
  RefreshMenu();
  OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnWindowCascade() { MDICascade(); }
void CMDIFrameWnd::OnWindowTile() { MDITile(); }
void CMDIFrameWnd::OnWindowArrange() { MDIIconArrange(); }

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pActiveChild != nullptr); }

void CMDIFrameWnd::OnWindowListCommand(UINT nID) {
  const std::size_t index = nID - AFX_IDM_FIRST_MDICHILD;
  // The id for entry 2 gives index 2, the third window listed. The window may have gone since the
  // list was built, hence the IsWindow test.
  if (index < m_windowList.size() && ::IsWindow(m_windowList[index])) ActivateListed(m_windowList[index]);
}

void CMDIFrameWnd::ActivateListed(HWND hWndChild) {
  platform::MdiArea* mdi = Area();
  if (!mdi) return;
  // Choosing a minimised window brings it back.
  if (mdi->IsMinimized(hWndChild)) ::ShowWindow(hWndChild, SW_RESTORE);
  mdi->Activate(hWndChild);
}
