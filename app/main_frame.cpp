#include "app/main_frame.h"

#include <algorithm>
#include <iterator>

#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// The status bar's panes: the message pane, then the key indicators.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Flat buttons docked at the top with a border below, a grip, tooltips, prompts under the pointer,
// and a shape that adapts while floating.
constexpr DWORD kToolBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM;
static_assert(kToolBarStyle == 0x50402834 && kStatusBarStyle == 0x50008200, "the styles the frame has always used");

// The calculation buttons in the toolbar's order, and the orders in which they are switched, as
// the program has always sent them: each order holds every button once.
constexpr UINT kCalculationButtons[] = {ID_RANDOM_INIT, ID_START, ID_SPEED_UP, ID_SLOW_DOWN, ID_CELL_COLOR};
constexpr int kCalculationButtonCount = int(std::size(kCalculationButtons));
constexpr UINT kShowOrder[kCalculationButtonCount] = {ID_SPEED_UP, ID_SLOW_DOWN, ID_CELL_COLOR, ID_START,
                                                      ID_RANDOM_INIT};
constexpr UINT kHideOrder[kCalculationButtonCount] = {ID_START, ID_RANDOM_INIT, ID_SPEED_UP, ID_SLOW_DOWN,
                                                      ID_CELL_COLOR};

constexpr bool HoldsEveryButtonOnce(const UINT (&order)[kCalculationButtonCount]) {
  for (UINT button : kCalculationButtons)
    if (std::count(std::begin(order), std::end(order), button) != 1) return false;
  return true;
}
static_assert(HoldsEveryButtonOnce(kShowOrder) && HoldsEveryButtonOnce(kHideOrder));

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CMDIFrameWnd::PreCreateWindow(cs); }

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)) return -1;
  if (!m_wndToolBar.LoadToolBar(IDR_LIFETYPE)) return -1;
  if (!m_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR)) return -1;
  if (!m_wndStatusBar.SetIndicators(kIndicators, int(std::size(kIndicators)))) return -1;

  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar);

  for (UINT id : kCalculationButtons) m_wndToolBar.GetToolBarCtrl().HideButton(int(id), TRUE);
  return 0;
}

void CMainFrame::ShowCalculationButtons(BOOL bShow) {
  for (UINT id : bShow ? kShowOrder : kHideOrder) m_wndToolBar.GetToolBarCtrl().HideButton(int(id), !bShow);
}
