// Three patterns of the tests' own making, run 50 generations on the board, against the boards
// bgolly reached from them on its bounded plane of the board's size, placed where Golly places
// them. The expected boards were made once (bench/compare_golly.py --fixture tests/patterns/golly
// --generations 50 with bgolly 3.3) and are kept beside the patterns, so no run needs bgolly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doc/board_size.h"
#include "doc/life_step.h"
#include "patterns/pattern_file.h"
#include "patterns/pattern_placement.h"

namespace {

std::string Fixture(const std::string& name) { return std::string(KESTRUNE_GOLLY_FIXTURE) + "/" + name; }

std::vector<BYTE> Placed(const std::string& file, bool crop) {
  std::vector<BYTE> board(kCellCount);
  Placement placement;
  placement.crop = crop;
  PlacePattern(ReadPatternFile(Fixture(file)), placement, board.data());
  return board;
}

int Population(const std::vector<BYTE>& board) {
  int live = 0;
  for (BYTE cell : board) live += cell != 0;
  return live;
}

TEST(GollyFixture, FiftyGenerationsEndAsBgollysBoards) {
  const struct Row {
    const char* name;
    bool crop;
  } rows[] = {{"odd", false}, {"border", false}, {"cropped", true}};
  for (const Row& row : rows) {
    std::vector<BYTE> board = Placed(std::string(row.name) + ".rle", row.crop), next(kCellCount);
    for (int g = 0; g < 50; ++g) {
      life::ComputeNextGeneration(board.data(), next.data());
      board.swap(next);
    }
    const std::vector<BYTE> expected = Placed(std::string(row.name) + ".gen50.rle", false);
    EXPECT_GT(Population(expected), 0) << row.name;
    EXPECT_EQ(board, expected) << row.name;
  }
  EXPECT_THROW(Placed("cropped.rle", false), PlacementError);
}

}  // namespace
