/*
 * Runs one of two sorts directly on the document's own value array, counting each pause the sort
 * asks for and passing it on to the caller's callback.
 */
#include "cli/document_sort.h"

#include "view/calculations.h"
#include "view/shared_values.h"

SortCount SortDocument(CKestruneDoc& doc, SortKind kind, const std::function<void(int pauseMs)>& pause) {
  const int delay = doc.m_nSpeed;  // a view takes its delay from the document at its first update
  SortCount count;
  SharedValues values(doc.m_nValues, doc.m_csLock);
  auto onPause = [&] {
    ++count.delayPauses;
    if (pause) pause(delay);
  };
  if (kind == SortKind::bubble) {
    BubbleSortValues(values, CKestruneDoc::VALUE_COUNT, onPause);
    count.closingPauseMs = kBubbleSortClosingPauseMs;
  } else {
    // The quick sort takes an inclusive last index where the bubble sort takes a count.
    QuickSortValues(values, 0, CKestruneDoc::VALUE_COUNT - 1, onPause);
    count.closingPauseMs = delay;
  }
  count.exchanges = values.Exchanges();
  if (pause) pause(count.closingPauseMs);
  return count;
}
