// The pattern readers under arbitrary text: the same bytes as every format (.rle, .cells, Life 1.05
// and 1.06, macrocell) and as whatever their content says. Whatever they hold, a read ends without
// a crash, a hang or a sanitizer report, either with a FormatError or with a pattern inside its
// own extent. A pattern read is placed on the board (cropped, as
// convert --crop does), written back as RLE, and that text must read again to the same board.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "doc/board_size.h"
#include "patterns/board_region.h"
#include "patterns/cells_format.h"
#include "patterns/life_text_format.h"
#include "patterns/macrocell_format.h"
#include "patterns/pattern.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_placement.h"
#include "patterns/pattern_text.h"
#include "patterns/rle_format.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "pattern reader: %s\n", what);
  std::abort();
}

void CheckInsideExtent(const Pattern& pattern) {
  Check(pattern.width >= 0 && pattern.height >= 0, "a negative extent");
  for (const LiveRun& run : pattern.runs) {
    Check(run.length > 0 && run.x >= 0 && run.y >= 0, "an empty or negative run");
    Check(run.y < pattern.height && run.x < pattern.width && run.length <= pattern.width - run.x,
          "a run outside the pattern's extent");
  }
}

std::vector<BYTE> Placed(const Pattern& pattern) {
  std::vector<BYTE> board(kCellCount, 0);
  Placement placement;
  placement.at = POINT{0, 0};
  placement.crop = true;
  PlacePattern(pattern, placement, board.data());
  return board;
}

// The board a pattern makes, written as RLE and read back, must make the same board.
void CheckRoundTrip(const Pattern& pattern) {
  const std::vector<BYTE> board = Placed(pattern);
  const std::string text = WriteRle(board.data(), WholeBoard(), kBoundedBoardRule);
  Pattern again;
  try {
    again = ReadRle(text);
  } catch (const FormatError&) {
    Check(false, "the written RLE does not read back");
  }
  Check(Placed(again) == board, "the written RLE reads back as another board");
}

template <typename Reader>
void Read(Reader read, std::string_view text) {
  Pattern pattern;
  try {
    pattern = read(text);
  } catch (const FormatError&) {
    return;  // refused, with its reason: what bad input should get
  }
  CheckInsideExtent(pattern);
  CheckRoundTrip(pattern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Read([](std::string_view t) { return ReadRle(t); }, text);
  Read([](std::string_view t) { return ReadCells(t); }, text);
  Read([](std::string_view t) { return ReadLife105(t); }, text);
  Read([](std::string_view t) { return ReadLife106(t); }, text);
  Read([](std::string_view t) { return ReadMacrocell(t); }, text);
  Read([](std::string_view t) { return ReadPatternText(t); }, text);
  return 0;
}
