#pragma once
// A Life pattern as the outside formats carry it: a width and height (the header's or the text's
// extent) and its live cells as runs along rows. Runs keep the size of a read pattern bounded by
// the size of its text, whatever extent its header claims.

#include <string>
#include <vector>

struct LiveRun {
  int x = 0;  // first live cell's column, from the pattern's left
  int y = 0;  // row, from the pattern's top
  int length = 0;
};

struct Pattern {
  int width = 0;
  int height = 0;
  std::vector<LiveRun> runs;  // inside width × height, in reading order
  std::string name;           // "#N" or "!Name:", empty when the file has none
};
