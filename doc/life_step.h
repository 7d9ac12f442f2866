#pragma once
// One Life generation (birth on 3 live neighbours, survival on 2 or 3) on the bounded
// kGridSize x kGridSize grid, stored column by column; outside the grid is dead. A pure function
// on two buffers, so the rule can be measured and checked on its own.

#include "doc/board_size.h"
#include "platform/win32/types.h"

namespace life {

// Writes the successor of cells (any non-zero byte alive) into next as 0 and 1 bytes.
// The two buffers must not overlap. Allocates nothing.
void ComputeNextGeneration(const BYTE* cells, BYTE* next);

}  // namespace life
