#pragma once
// The words of a pattern file (name, author, comments) read from its comment lines and written
// as another format's.

#include <string>
#include <string_view>

#include "patterns/pattern.h"

// A '#' line of RLE, Life 1.05 or macrocell text, without its '#': "N name", "O author", "C text"
// (and "c", "D" of Life 1.05) are kept; other kinds are the format's own business and ignored.
void TakeCommentLine(std::string_view afterHash, PatternWords& words);

// "#N name", "#O author", then one "#C text" per comment, each ending its line.
std::string RleCommentLines(const PatternWords& words);
// "!Name: name", "!Author: author", then one "!text" per comment, each ending its line.
std::string CellsCommentLines(const PatternWords& words);
