#pragma once
// The plaintext pattern format (.cells): '!' comment lines, then one line per row, '.' dead and
// 'O' (or 'o', '*') alive; a short row is padded with dead cells. It carries no rule: B3/S23.

#include <string>
#include <string_view>

#include "patterns/board_region.h"
#include "patterns/pattern.h"
#include "platform/win32/types.h"

// Reads a whole .cells text (a byte order mark skipped); its width is that of its longest row, its
// height its number of rows (the last line's newline ends it and makes no row). "!Name:" is the
// name, "!Author:" the author, any other '!' line a comment. Trailing spaces are ignored; any
// other character is a FormatError naming it and its line.
Pattern ReadCells(std::string_view text);

// The cells of region as .cells text, led by the words' comment lines. Full rows keep their dead
// cells to the region's right edge, so that reading the text back gives the region's size;
// otherwise each row ends at its last live cell.
std::string WriteCells(const BYTE* cells, const BoardRegion& region, const PatternWords& words, bool fullRows);
