#include "view/kestrune_view.h"

#include <algorithm>
#include <climits>

#include "doc/cs_lock.h"
#include "doc/kestrune_doc.h"
#include "draw/scene_geometry.h"
#include "platform/afx/dialogs/color_dialog.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/frames/paint_dc.h"
#include "platform/afx/resources/resources.h"
#include "platform/gdi/dc.h"
#include "platform/win32/messages.h"
#include "platform/win32/thread.h"
#include "platform/win32/window.h"
#include "res/resource.h"
#include "view/calculations.h"
#include "view/scene_choice.h"
#include "view/shared_values.h"
#include "view/worker_pause.h"

namespace {
// How long a view being destroyed waits for its worker before ending it by force, and the exit
// code the worker then gets.
constexpr DWORD kWorkerWaitMs = 200;
constexpr DWORD kForcedExitCode = 1;
constexpr int kFastDelayMs = 30;  // above it Speed up takes 10 ms off
constexpr int kLeastDelayMs = 2;  // Speed up goes no lower, 1 ms at a time
constexpr int kDelayStepMs = 10;
}  // namespace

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

// The view's presenter over the life of the view: made at the initial update, made anew at every
// display change and every non-empty resize, since a back buffer always has the client size of the
// moment it was made.
void CKestruneView::InitPresenter() {
  if (m_draw.Init(m_hWnd)) {
    m_bDrawReady = TRUE;
  } else {
    AfxMessageBox("Failed to Create DirectDraw Interface.", MB_OK);
    m_bDrawReady = FALSE;
  }
}

void CKestruneView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  InitPresenter();
  m_bInitialized = TRUE;

  CKestruneDoc* pDoc = GetDocument();
  m_nMode = SceneModeOfTitle(pDoc->GetTitle());
  m_nDelay = pDoc->m_nSpeed;
}

void CKestruneView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  // A minimised view has an empty side; before the initial update there is no presenter to rebuild.
  if (cx != 0 && cy != 0 && m_bInitialized) OnDisplayChange(0, 0);
}

LRESULT CKestruneView::OnDisplayChange(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CView::OnDisplayChange(wParam, lParam);
  if (m_bDrawReady) m_draw.Release();
  m_bDrawReady = FALSE;
  InitPresenter();
  return result;
}

// Painting the scene: into the back buffer under the document's lock, then one blit to the screen
// after the lock is given back, so the worker never waits for a blit.
void CKestruneView::OnDraw(CDC*) {
  GetClientRect(&m_rcClient);
  CKestruneDoc* pDoc = GetDocument();
  {
    CsLock lock(pDoc->m_csLock);
    if (m_nMode == MODE_LIFE)
      m_draw.DrawLife(pDoc->m_cells, pDoc->m_crLifeColor, &m_rcClient, pDoc->m_bShowGrid);
    else
      m_draw.DrawSort(pDoc->m_nValues, pDoc->m_crSortColor, &m_rcClient);
  }
  m_draw.Present();
}

void CKestruneView::PaintNow() {
  CPaintDC dc(this);
  // No scene for a view that no one can see; the window is painted again when it comes into view.
  RECT visible{0, 0, 0, 0};
  if (dc.GetClipBox(&visible) == NULLREGION) return;
  OnDraw(&dc);
}

// The calculation worker: its start, its two kinds of work, and its end with the view.
BOOL CKestruneView::StartWorker() {
  // The previous worker has ended or is on its way out; nothing waits for it.
  if (m_hThread) CloseHandle(m_hThread);
  // Suspended, so the thread starts only once its handle is in the view.
  m_hThread =
      reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &CKestruneView::WorkerProc, this, CREATE_SUSPENDED, nullptr));
  if (!m_hThread) return FALSE;
  ResumeThread(m_hThread);
  return TRUE;
}

unsigned CKestruneView::WorkerProc(void* pView) {
  auto* view = static_cast<CKestruneView*>(pView);
  switch (view->m_nMode) {
    case MODE_LIFE:
      view->RunLife();
      break;
    case MODE_BUBBLE:
      view->BubbleSort();
      break;
    case MODE_QUICK:
      view->QuickSortAll();
      break;
  }
  _endthreadex(0);
  return 0;
}

void CKestruneView::RunLife() {
  // While generations are off the loop waits at least a repaint period per pass: a delay of 0 or
  // less would otherwise spin a core doing nothing, and Start is still noticed before the next
  // repaint.
  RunLifeLoop(
      m_bQuit, m_bRunning, [this] { StepLife(); }, [this] { PauseWorker(m_nDelay); },
      [this] { PauseWorker(std::max<int>(m_nDelay, REPAINT_PERIOD_MS)); });
  StopRepaintTimer();
}

void CKestruneView::StepLife() { GetDocument()->NextGeneration(); }

void CKestruneView::StopRepaintTimer() {
  // Killed before m_nTimer is cleared: a zero lets a new Start make a timer of the same id.
  if (const int timer = m_nTimer; timer > 0) ::KillTimer(m_hWnd, UINT_PTR(timer));
  m_nTimer = 0;
}

void CKestruneView::OnDestroy() {
  StopRepaintTimer();
  m_bQuit = 1;
  if (m_hThread) {
    // A Life loop notices m_bQuit after its pause; a sort does not look, and is ended at its next
    // pause, with its exchange in progress complete and no lock held.
    if (WaitForSingleObject(m_hThread, kWorkerWaitMs) != WAIT_OBJECT_0) TerminateThread(m_hThread, kForcedExitCode);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
  }
  CView::OnDestroy();
}

// The animated sorts on the worker thread. The repaint timer shows the values at every pause, so
// the pauses are what turn a sort into an animation; their places are fixed.
void CKestruneView::BubbleSort() {
  CKestruneDoc* pDoc = GetDocument();
  SharedValues values(pDoc->m_nValues, pDoc->m_csLock);
  BubbleSortValues(values, CKestruneDoc::VALUE_COUNT, [this] { PauseWorker(m_nDelay); });
  PauseWorker(kBubbleSortClosingPauseMs);
  StopRepaintTimer();
}

void CKestruneView::QuickSortAll() {
  CKestruneDoc* pDoc = GetDocument();
  QuickSort(pDoc->m_nValues, 0, CKestruneDoc::VALUE_COUNT - 1);
  PauseWorker(m_nDelay);
  StopRepaintTimer();
}

void CKestruneView::QuickSort(int* pValues, int lo, int hi) {
  SharedValues values(pValues, GetDocument()->m_csLock);
  QuickSortValues(values, lo, hi, [this] { PauseWorker(m_nDelay); });
}

// Run control: starting a calculation, switching generations on and off, the delay, the right
// click's quick sort and the repaint timer's ticks.
BOOL CKestruneView::StartCalculation(int nMode) {
  m_nTimer = int(SetTimer(REPAINT_TIMER_ID, REPAINT_PERIOD_MS, nullptr));
  if (m_nTimer == 0) return FALSE;
  // The worker reads the mode once, when it starts.
  const int previousMode = m_nMode;
  m_nMode = nMode;
  if (StartWorker()) return TRUE;
  m_nMode = previousMode;
  StopRepaintTimer();
  return FALSE;
}

void CKestruneView::OnStart() {
  m_bRunning = 1;
  // A running calculation goes on: a paused Life loop resumes at its next pass.
  if (m_nTimer != 0) return;
  if (!StartCalculation(m_nMode)) m_bRunning = 0;
}

void CKestruneView::OnStop() { m_bRunning = 0; }

void CKestruneView::OnSpeedUp() {
  if (m_nDelay > kFastDelayMs)
    m_nDelay -= kDelayStepMs;
  else if (m_nDelay > kLeastDelayMs)
    m_nDelay -= 1;
  if (CKestruneDoc* pDoc = GetDocument()) pDoc->m_nSpeed = m_nDelay;
}

void CKestruneView::OnSlowDown() {
  // Saturates: a delay loaded from a file may stand just below the top of int.
  const int delay = m_nDelay;
  m_nDelay = delay > INT_MAX - kDelayStepMs ? INT_MAX : delay + kDelayStepMs;
  if (CKestruneDoc* pDoc = GetDocument()) pDoc->m_nSpeed = m_nDelay;
}

void CKestruneView::OnRButtonDown(UINT nFlags, CPoint point) {
  if (m_nTimer == 0 && m_nMode != MODE_LIFE) StartCalculation(MODE_QUICK);
  CView::OnRButtonDown(nFlags, point);
}

void CKestruneView::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == REPAINT_TIMER_ID) PaintNow();
}

// The commands that change what a document holds or how its scene looks, and the check marks of
// the toolbar's Start, Stop and Show/Hide Grid. Each command invalidates only this view; the other
// views of the document pick the change up at their next paint.
void CKestruneView::OnRandomInit() {
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  // A running calculation goes on over the new values and cells.
  pDoc->Randomize();
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnClearAll() {
  m_bRunning = 0;
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  pDoc->ClearCells();
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnShowGrid() {
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  pDoc->m_bShowGrid = pDoc->m_bShowGrid == 0 ? 1 : 0;
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnCellColor() {
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  // The dialog lives in a block of its own: where the whole view is one translation unit, GCC 12's
  // -Wdangling-pointer otherwise takes its reading of the chosen colour for a use after its end.
  {
    // From the bar colour in either scene; no parent, so the platform's main window owns it.
    CColorDialog dlg(pDoc->m_crSortColor, CC_FULLOPEN);
    if (dlg.DoModal() == IDOK) {
      pDoc->m_crSortColor = dlg.GetColor();
      pDoc->m_crLifeColor = dlg.GetColor();
    }
  }
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnUpdateButtonState(CCmdUI* pCmdUI) {
  switch (pCmdUI->m_nID) {
    case ID_START:
      pCmdUI->SetCheck(m_bRunning != 0);
      break;
    case ID_STOP:
      pCmdUI->SetCheck(m_bRunning == 0);
      break;
    case ID_SHOW_GRID:
      if (CKestruneDoc* pDoc = GetDocument()) pCmdUI->SetCheck(pDoc->m_bShowGrid != 0);
      break;
  }
}

// Drawing Life cells with the left mouse button. The hit test inverts the geometry the Life scene
// is painted with, so a click lands on the cell shown under it.
BOOL CKestruneView::HitTestCell(CPoint point, int& column, int& row) {
  GetClientRect(&m_rcClient);
  const LifeGeometry g = LifeGeometryOf(m_rcClient);
  // Narrower or lower than the grid's cell count: there are no cells to hit.
  if (g.cw == 0 || g.ch == 0) return FALSE;
  column = (point.x - g.ox) / g.cw;
  row = (point.y - g.oy) / g.ch;
  return TRUE;
}

void CKestruneView::OnLButtonDown(UINT nFlags, CPoint point) {
  CView::OnLButtonDown(nFlags, point);
  int column = 0, row = 0;
  if (!HitTestCell(point, column, row)) return;
  m_nLastX = column;
  m_nLastY = row;
  // A cell outside 0..49 is ignored by the document; the view is repainted all the same.
  GetDocument()->ToggleCell(column, row);
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnMouseMove(UINT nFlags, CPoint point) {
  CView::OnMouseMove(nFlags, point);
  if (!(nFlags & MK_LBUTTON)) return;
  int column = 0, row = 0;
  if (!HitTestCell(point, column, row)) return;
  // Within the cell last toggled: neither the document nor the screen changes.
  if (column == m_nLastX && row == m_nLastY) return;
  GetDocument()->ToggleCell(column, row);
  m_nLastX = column;
  m_nLastY = row;
  InvalidateRect(nullptr, TRUE);
}

// Printing and print preview take the platform's defaults: the print dialog (or the current
// printer), and nothing to prepare or tidy around the pages.
BOOL CKestruneView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CKestruneView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CKestruneView::OnEndPrinting(CDC*, CPrintInfo*) {}
