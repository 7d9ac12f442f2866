#pragma once
// An animation of a document as a view runs it, recorded as an animated GIF: every frame painted by
// the program's painters at the chosen client size, and written as soon as it is painted.

#include <functional>
#include <string>

#include "cli/document_sort.h"
#include "cli/scene_painter.h"
#include "doc/kestrune_doc.h"

struct RecordOptions {
  int width = 620;
  int height = 540;
  int generations = 100;             // Life: how many generations after the first frame
  SortKind sort = SortKind::bubble;  // Sort: which sort runs
  int holdMs = 1000;                 // the last frame lasts at least this long before the loop restarts
};

// Called after each frame with the frames written and the frames the animation will have.
using RecordProgress = std::function<void(int framesDone, int framesTotal)>;

// Life: the board, then one frame per generation. Sort: the values, then one frame per pause of the
// whole sort (the closing pause included). Each frame lasts the pause that follows it in the view:
// the document's speed, except the bubble sort's closing 30 ms; the last one at least holdMs, so
// that the end shows before the animation starts again. Changes doc as the run does.
// Returns the number of frames; raises InputError naming gifPath when it cannot be written.
int RecordAnimation(CKestruneDoc& doc, Scene scene, const RecordOptions& options, const std::string& gifPath,
                    const RecordProgress& progress = {});
