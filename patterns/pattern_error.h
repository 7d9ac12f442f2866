#pragma once
// What a pattern reader finds wrong in a text, or why a pattern cannot go on the board, without
// the file's name: the caller adds it.

#include <stdexcept>

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
