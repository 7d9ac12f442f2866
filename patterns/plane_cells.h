#pragma once
// A pattern made from live cells at absolute places in the plane (Life 1.05 and 1.06, macrocell):
// its extent is their bounding box, its origin the box's top-left cell.

#include <vector>

#include "patterns/pattern.h"

// Duplicates count once. Raises FormatError when the box is wider or taller than a pattern can be.
Pattern PatternOfPlaneCells(std::vector<PlanePoint> cells);
