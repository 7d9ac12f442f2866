#pragma once
// A document's values sorted as a Sort view's worker sorts them: the same sort functions over the
// shared values, with the same pauses at the same points.

#include <functional>

#include "doc/kestrune_doc.h"

enum class SortKind { bubble, quick };

struct SortCount {
  int exchanges = 0;       // exchanges of two values (a quick sort's pivot moves are not)
  int delayPauses = 0;     // pauses of the view's delay during the sort
  int closingPauseMs = 0;  // the one pause after the sort: 30 ms for the bubble sort, the delay for the quick sort
  int Pauses() const { return delayPauses + 1; }
};

// Sorts doc's values with the delay of a view just opened on it (its speed). pause, when given, is
// called at every pause, the closing one included, with its length in milliseconds.
SortCount SortDocument(CKestruneDoc& doc, SortKind kind, const std::function<void(int pauseMs)>& pause = {});
