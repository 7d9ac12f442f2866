#include "view/kestrune_view.h"

#include "doc/kestrune_doc.h"
#include "platform/afx/resources/resources.h"
#include "platform/gdi/dc.h"
#include "platform/win32/window.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CKestruneView, CView)

BEGIN_MESSAGE_MAP(CKestruneView, CView)
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_DESTROY()
  ON_WM_CANCELMODE()
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_SETCURSOR()
  ON_WM_MOUSEMOVE()
  ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
  ON_MESSAGE(WM_DISPLAYCHANGE, &CKestruneView::OnDisplayChange)
  ON_COMMAND(ID_CLEAR_ALL, &CKestruneView::OnClearAll)
  ON_COMMAND(ID_SHOW_GRID, &CKestruneView::OnShowGrid)
  ON_COMMAND(ID_RANDOM_INIT, &CKestruneView::OnRandomInit)
  ON_COMMAND(ID_START, &CKestruneView::OnStart)
  ON_COMMAND(ID_STOP, &CKestruneView::OnStop)
  ON_COMMAND(ID_SPEED_UP, &CKestruneView::OnSpeedUp)
  ON_COMMAND(ID_SLOW_DOWN, &CKestruneView::OnSlowDown)
  ON_COMMAND(ID_CELL_COLOR, &CKestruneView::OnCellColor)
  ON_UPDATE_COMMAND_UI(ID_START, &CKestruneView::OnUpdateButtonState)
  ON_UPDATE_COMMAND_UI(ID_STOP, &CKestruneView::OnUpdateButtonState)
  ON_UPDATE_COMMAND_UI(ID_SHOW_GRID, &CKestruneView::OnUpdateButtonState)
END_MESSAGE_MAP()

CKestruneView::CKestruneView()
    : m_hThread(nullptr),
      m_nTimer(0),
      m_bDrawReady(FALSE),
      m_bInitialized(FALSE),
      m_nMode(MODE_LIFE),
      m_nDelay(0),
      m_bQuit(0),
      m_bRunning(0),
      m_nLastX(-1),
      m_nLastY(-1),
      m_rcClient{0, 0, 0, 0} {}

CKestruneView::~CKestruneView() = default;

CKestruneDoc* CKestruneView::GetDocument() const { return static_cast<CKestruneDoc*>(m_pDocument); }

BOOL CKestruneView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CKestruneView::OnCancelMode() { CView::OnCancelMode(); }

BOOL CKestruneView::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CKestruneView::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_CELL_CURSOR)));
  return TRUE;
}
