#pragma once
// Pattern files as the program and the command line open them: told apart from documents by their
// content, read whole up to a size far above any pattern that fits the board.

#include <cstddef>
#include <optional>
#include <string>

#include "patterns/pattern.h"
#include "patterns/pattern_text.h"

// The largest pattern file read: far above any pattern that fits the board, far below what would
// make opening it slow.
inline constexpr std::size_t kMaxPatternFileBytes = std::size_t{4} * 1024 * 1024;
// How much of a file tells its kind.
inline constexpr std::size_t kPatternHeadBytes = 4096;

// The kind of the regular file at path by its first bytes; none when it cannot be read (its
// opener then says why) or is not a pattern.
PatternKind PatternKindOfFile(const std::string& path);

// The pattern in the file at path. FormatError, naming what is wrong, when the file cannot be
// read, is larger than kMaxPatternFileBytes or is a bad pattern.
Pattern ReadPatternFile(const std::string& path);
