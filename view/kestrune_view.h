#pragma once
// CKestruneView: the one view class of both document types. It shows its document through its own
// presenter, as the Sort scene (bars) or the Life scene (the cell grid), chosen once from the
// document's title when the view is first updated.
//
// Lifetime: the document template creates the view through its run-time class; the view's window
// owns the object (it deletes itself when the window is destroyed) and the view owns its presenter.
//
// Threads: the handlers run on the user-interface thread. Each view has at most one calculation
// worker at a time, which runs the Life loop or one sort (view/calculations.h); the run-control
// fields (timer id, mode, delay, quit and running flags) are atomic because both threads use them.
// The worker's only call on the window is KillTimer when its calculation ends.

#include <atomic>

#include "draw/directx_draw.h"
#include "platform/afx/frames/view.h"
#include "platform/win32/types.h"

class CKestruneDoc;

// What a view shows and, for the Sort scene, which sort its worker runs.
constexpr int MODE_LIFE = 0;
constexpr int MODE_BUBBLE = 1;
constexpr int MODE_QUICK = 2;

// The repaint timer, the only timer a view makes: it runs, every 20 ms, exactly while a calculation
// does.
constexpr UINT_PTR REPAINT_TIMER_ID = 2;
constexpr UINT REPAINT_PERIOD_MS = 20;

class CKestruneView : public CView {
 protected:
  // Views are created by the document templates, through the run-time class.
  CKestruneView();
  DECLARE_DYNCREATE(CKestruneView)

 public:
  ~CKestruneView() override;

  CKestruneDoc* GetDocument() const;

  // Creates the presenter on the view's window (a failure is shown, and the view carries on
  // without it), then fixes the mode from the title: "Sort" as its first four characters gives the
  // Sort scene, anything else the Life scene. The delay starts from the document's speed.
  void OnInitialUpdate() override;
  // Paints the scene into the presenter's back buffer under the document's lock, then presents it.
  // The device context is not used: the scene only ever reaches the screen.
  void OnDraw(CDC* pDC) override;
  // Paints at once, outside the platform's paint cycle (the repaint timer's road); it validates the
  // window, answering any pending invalidation. A view that no one can see (hidden, or wholly
  // covered) draws no scene; the platform invalidates it when it comes into view.
  void PaintNow();
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // The worker's calculations (on the worker thread). Each sort sorts the document's values in
  // place, pausing m_nDelay ms at its fixed points, and ends by stopping the repaint timer. Every
  // read and change of a value holds the document's lock for that one step, never across a pause.
  //
  // Bubble sort: a pause after each exchange of neighbours, then a fixed 30 ms.
  void BubbleSort();
  // QuickSort over all values, then one more pause.
  void QuickSortAll();
  // Sorts values[lo..hi] (both included): a pause once per partitioned range of three or more,
  // taken while the range's pivot still stands at its front; two values are ordered at once. The
  // values must be the document's (or guarded by its lock).
  void QuickSort(int* values, int lo, int hi);
  // The Life loop: while m_bRunning, a generation and then a pause of m_nDelay per pass; while
  // not, a pass only waits m_nDelay but at least REPAINT_PERIOD_MS, so a paused loop costs next to
  // nothing whatever its delay. Until m_bQuit; then stops the repaint timer.
  void RunLife();
  // One Life generation of the document; NextGeneration holds the lock itself.
  void StepLife();

  HANDLE m_hThread;             // the calculation worker, or null
  std::atomic<int> m_nTimer;    // the running repaint timer, 0 while no calculation runs
  CDirectXDraw m_draw;          // the view's presenter
  BOOL m_bDrawReady;            // the last Init of m_draw succeeded
  BOOL m_bInitialized;          // the initial update has run; size changes now rebuild m_draw
  std::atomic<int> m_nMode;     // MODE_LIFE, MODE_BUBBLE or MODE_QUICK
  std::atomic<int> m_nDelay;    // pause after each calculation step, in milliseconds
  std::atomic<int> m_bQuit;     // asks the worker's Life loop to end
  std::atomic<int> m_bRunning;  // Life generations are wanted
  int m_nLastX;                 // cell last toggled by the mouse, −1 for none
  int m_nLastY;
  RECT m_rcClient;  // the client rectangle, read anew before each paint

 protected:
  // Printing and print preview run through the platform; the pages stay blank because the scene
  // is drawn only through the presenter, onto the screen.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // Mouse editing: the left button toggles the Life cell under the pointer, a drag each new cell it
  // enters, with the cell geometry the Life scene is painted with. Neither tests the mode. A client
  // area narrower or lower than 50 pixels has no cells: there a click or drag does nothing at all.
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);

  // Run control. Start switches generations on and, when no calculation runs (m_nTimer 0), starts
  // the repaint timer and a worker for the view's mode; Stop switches generations off and nothing
  // else. A sort ignores both. A Start that cannot make its timer or worker leaves the view idle
  // with generations off. The speed commands change the delay and store it as the document's
  // speed.
  void OnStart();
  void OnStop();
  void OnSpeedUp();
  void OnSlowDown();
  // In a Sort view with no calculation running: the quick sort, from now on the view's sort (a
  // start that fails changes nothing).
  void OnRButtonDown(UINT nFlags, CPoint point);
  // Each tick of the repaint timer paints at once.
  void OnTimer(UINT_PTR nIDEvent);
  // Stops the timer, asks the worker to end, waits up to 200 ms for it and then ends it by force
  // (exit code 1), so the worker never outlives the view.
  void OnDestroy();

  // The scene commands: each changes the document and invalidates this view only.
  void OnRandomInit();
  // Also switches generations off (a sort runs on).
  void OnClearAll();
  void OnShowGrid();
  // The colour dialog from the bar colour; a chosen colour becomes both colours.
  void OnCellColor();
  // The checks of Start (running), Stop (not running) and Show/Hide Grid; enables nothing.
  void OnUpdateButtonState(CCmdUI* pCmdUI);

  void OnCancelMode();
  // A non-empty size after the initial update rebuilds the presenter at the new client size.
  void OnSize(UINT nType, int cx, int cy);
  // The whole client area is covered by every blit, so nothing is ever erased.
  BOOL OnEraseBkgnd(CDC* pDC);
  // The cell cursor everywhere over the view.
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  // Rebuilds the presenter (its surfaces belong to the old display).
  LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Init of the presenter on the view's window; a failure is shown after the presenter's own message.
  void InitPresenter();

  // Starts the repaint timer and then a worker running nMode (which becomes the view's mode).
  // When either fails, the view is left idle: no timer, no worker, the mode as it was; FALSE.
  BOOL StartCalculation(int nMode);
  // Closes the previous worker's handle and starts a new worker; FALSE when no thread could be
  // made (m_hThread is then null).
  BOOL StartWorker();
  static unsigned WorkerProc(void* pView);
  // From either thread: kills the repaint timer when one runs, then clears m_nTimer.
  void StopRepaintTimer();
  // The cell under a client point, by the Life scene's geometry, and whether the client area has
  // cells at all (it is at least 50 pixels each way). The cell may lie outside the grid.
  BOOL HitTestCell(CPoint point, int& column, int& row);
};
