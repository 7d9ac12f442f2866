#pragma once
// The two older Life text formats, both led by a "#Life 1.0x" line and usually named .lif:
// Life 1.05 (blocks of '.' and '*' rows, each placed by a "#P x y" line) and Life 1.06 (one
// "x y" line per live cell). Their coordinates are absolute in the plane.

#include <string_view>

#include "patterns/pattern.h"

// Reads a whole Life 1.05 text (a byte order mark skipped): "#D" and "#C" lines are comments,
// "#N" says the normal rule (B3/S23), "#R rule" names the rule (RequireBoardRule), "#P x y" starts
// a block whose top-left cell is (x, y); rows before any "#P", or after a bare "#P", start at
// (0, 0). A row holds '.' dead and '*' (or 'O', 'o') alive. Raises FormatError naming the line
// for anything else.
Pattern ReadLife105(std::string_view text);

// Reads a whole Life 1.06 text: after its first line, one "x y" pair of integers per line; '#'
// lines are comments. Raises FormatError naming the line for anything else.
Pattern ReadLife106(std::string_view text);
