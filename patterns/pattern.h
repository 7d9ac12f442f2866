#pragma once
// A Life pattern as the outside formats carry it: a width and height (the header's or the text's
// extent), its live cells as runs along rows, where it stands when the file says so, and the words
// that travel with it. Runs keep the size of a read pattern bounded by the size of its text,
// whatever extent its header claims.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LiveRun {
  int x = 0;  // first live cell's column, from the pattern's left
  int y = 0;  // row, from the pattern's top
  int length = 0;
};

// A cell position in the plane's own frame, where (0, 0) is the board's middle cell
// (kGridSize / 2, kGridSize / 2) and y grows downwards.
struct PlanePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// The words that travel with a pattern from file to file.
struct PatternWords {
  std::string name;                   // "#N" or "!Name:", empty when the file has none
  std::string author;                 // "#O" or "!Author:"
  std::vector<std::string> comments;  // "#C", "#D" and other comment lines, in order
};

struct Pattern {
  int width = 0;
  int height = 0;
  std::vector<LiveRun> runs;  // inside width × height, in reading order
  // The pattern's top-left cell in the plane when the file places it (absolute coordinates, an RLE
  // position line); unset, the pattern is centred.
  std::optional<PlanePoint> origin;
  PatternWords words;
  // What the reader read more leniently than the format says (a header smaller than the cells);
  // the command line shows each on standard error.
  std::vector<std::string> notes;
};
