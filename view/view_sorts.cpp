// The animated sorts on the worker thread. The repaint timer shows the values at every pause, so
// the pauses are what turn a sort into an animation; their places are fixed.
#include "doc/kestrune_doc.h"
#include "view/kestrune_view.h"
#include "view/shared_values.h"
#include "view/worker_pause.h"

namespace {
constexpr int kFinalBubblePauseMs = 30;
}

void CKestruneView::BubbleSort() {
  CKestruneDoc* pDoc = GetDocument();
  SharedValues values(pDoc->m_nValues, pDoc->m_csLock);
  // No early exit: every pass runs, exchanged or not.
  for (int n = CKestruneDoc::VALUE_COUNT - 1; n >= 1; --n) {
    for (int i = 0; i < n; ++i) {
      if (values.OrderPair(i, i + 1)) PauseWorker(m_nDelay);
    }
  }
  PauseWorker(kFinalBubblePauseMs);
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
  // The left part recurses, the right part goes on in this loop.
  while (lo < hi) {
    if (hi - lo == 1) {
      values.OrderPair(lo, hi);
      return;
    }
    const int pivot = values.MovePivotToFront(lo, (lo + hi) / 2);
    int i = lo + 1;
    int j = hi;
    for (;;) {
      while (i <= j && values.Get(i) <= pivot) ++i;
      // The pivot at lo stops j there; the bound holds even when a refill has replaced it meanwhile.
      while (j > lo && values.Get(j) > pivot) --j;
      if (i >= j) break;
      values.Exchange(i, j);
    }
    PauseWorker(m_nDelay);
    values.PlacePivot(lo, j, pivot);
    QuickSort(pValues, lo, j - 1);
    lo = j + 1;
  }
}
