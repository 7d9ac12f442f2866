#pragma once
// CKestruneView: the one view class of both document types. It shows its document through its own
// presenter, as the Sort scene (bars) or the Life scene (the cell grid), chosen once from the
// document's title when the view is first updated.
//
// Lifetime: the document template creates the view through its run-time class; the view's window
// owns the object (it deletes itself when the window is destroyed) and the view owns its presenter.
//
// Threads: everything here runs on the user-interface thread. The run-control fields (timer id,
// mode, delay, quit and running flags) are atomic because the calculation worker reads them too.

#include <atomic>

#include "draw/directx_draw.h"
#include "platform/afx/view.h"
#include "platform/win32/types.h"

class CKestruneDoc;

// What a view shows and, for the Sort scene, which sort its worker runs.
constexpr int MODE_LIFE = 0;
constexpr int MODE_BUBBLE = 1;
constexpr int MODE_QUICK = 2;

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
  // window, answering any pending invalidation.
  void PaintNow();
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  HANDLE m_hThread;               // the calculation worker, or null
  std::atomic<int> m_nTimer;      // the running repaint timer, 0 while no calculation runs
  CDirectXDraw m_draw;            // the view's presenter
  BOOL m_bDrawReady;              // the last Init of m_draw succeeded
  BOOL m_bInitialized;            // the initial update has run; size changes now rebuild m_draw
  std::atomic<int> m_nMode;       // MODE_LIFE, MODE_BUBBLE or MODE_QUICK
  std::atomic<int> m_nDelay;      // pause after each calculation step, in milliseconds
  std::atomic<int> m_bQuit;       // asks the worker's Life loop to end
  std::atomic<int> m_bRunning;    // Life generations are wanted
  int m_nLastX;                   // cell last toggled by the mouse, −1 for none
  int m_nLastY;
  RECT m_rcClient;                // the client rectangle, read anew before each paint

 protected:
  // Printing and print preview run through the platform; the pages stay blank because the scene
  // is drawn only through the presenter, onto the screen.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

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
};
