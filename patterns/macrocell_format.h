#pragma once
// The macrocell format (.mc) of the quadtree Life programs, two-state: a "[M2]" line, '#' lines
// (#R the rule, #G the generation, #C, #N, #O words), then nodes, one per line, numbered from 1:
// an 8 × 8 leaf as rows of '.' and '*' ended by '$', or "k nw ne sw se", a square of 2^k cells
// made of four earlier nodes of level k − 1 (0: empty). The last node is the whole pattern; its
// top-left cell is (−2^(k−1), 1 − 2^(k−1)) in the plane, as those programs place it.

#include <cstdint>
#include <string_view>

#include "patterns/pattern.h"

// More live cells than this are refused before they are laid out: a quadtree can describe far more
// than memory holds, and thousands of times more than the board does.
inline constexpr std::uint64_t kMaxMacrocellCells = std::uint64_t{1} << 20;

// Reads a whole macrocell text (a byte order mark skipped). Raises FormatError naming the line for
// a malformed node, a child that is not an earlier node of the level below, a multi-state
// file's cell nodes, a rule or universe other than the board's, or more than kMaxMacrocellCells
// live cells.
Pattern ReadMacrocell(std::string_view text);
