// The animated sorts on the worker thread. The repaint timer shows the values at every pause, so
// the pauses are what turn a sort into an animation; their places are fixed.
#include "doc/kestrune_doc.h"
#include "view/calculations.h"
#include "view/kestrune_view.h"
#include "view/shared_values.h"
#include "view/worker_pause.h"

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
