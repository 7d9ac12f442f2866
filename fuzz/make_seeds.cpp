// Writes the seeds whose bytes follow the board's size into <folder>/<target>/: valid documents of
// both types for the document loader, and a whole bounded board as RLE for the pattern readers.
// The build runs it, so the seeds always have the size the program reads.
//
// A document, all little-endian: step delay, Life colour, Sort colour (32 bits each), the values
// (32-bit signed), the cells column by column (a byte each), the grid-lines flag (32 bits).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "doc/board_size.h"
#include "patterns/rle_format.h"

namespace {

constexpr std::uint32_t kLifeColour = 0x0050FF0A;
constexpr std::uint32_t kSortColour = 0x00500AFF;

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}

Bytes Document(std::int32_t delay, std::uint32_t life, std::uint32_t sort, const std::vector<std::int32_t>& values,
               const Bytes& cells, std::uint32_t grid) {
  Bytes bytes;
  Put32(bytes, std::uint32_t(delay));
  Put32(bytes, life);
  Put32(bytes, sort);
  for (std::int32_t value : values) Put32(bytes, std::uint32_t(value));
  bytes.insert(bytes.end(), cells.begin(), cells.end());
  Put32(bytes, grid);
  return bytes;
}

Bytes CellsWith(const std::vector<std::pair<int, int>>& alive) {
  Bytes cells(kCellCount, 0);
  for (auto [x, y] : alive) cells[std::size_t(x) * kGridSize + std::size_t(y)] = 1;
  return cells;
}

bool Write(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), std::streamsize(size));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path documents = folder / "document_loader", patterns = folder / "pattern_readers";
  std::filesystem::create_directories(documents);
  std::filesystem::create_directories(patterns);

  std::mt19937 random(8);
  const auto randomValues = [&] {
    std::vector<std::int32_t> values(kValueCount);
    for (std::int32_t& value : values) value = std::int32_t(1 + random() % 29);
    return values;
  };
  std::vector<std::int32_t> descending(kValueCount), extremes(kValueCount);
  for (int i = 0; i < kValueCount; ++i) {
    descending[std::size_t(i)] = kValueCount - i;
    extremes[std::size_t(i)] = (i % 2 == 0 ? 1 : -1) * (INT32_MAX - i);
  }
  Bytes sparse(kCellCount), counting(kCellCount);
  for (int k = 0; k < kCellCount; ++k) {
    sparse[std::size_t(k)] = random() % 10 == 0;
    counting[std::size_t(k)] = static_cast<unsigned char>(k % 256);
  }
  const Bytes glider = CellsWith({{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
  const int last = kGridSize - 1;

  const std::pair<const char*, Bytes> seeds[] = {
      {"glider.lif", Document(20, kLifeColour, kSortColour, randomValues(), glider, 1)},
      {"random.lif", Document(5, kLifeColour, kSortColour, randomValues(), sparse, 0)},
      {"descending.sor", Document(50, kLifeColour, kSortColour, descending, Bytes(kCellCount, 0), 0)},
      {"extremes.sor", Document(2147483642, 0xFFFFFFFF, 0, extremes, counting, 7)},
      {"negative_delay.lif", Document(-500, 0x000000FF, 0x00FF0000, std::vector<std::int32_t>(kValueCount),
                                      CellsWith({{last, last}, {0, 0}}), 1)},
  };
  bool written = true;
  for (const auto& [name, bytes] : seeds) written &= Write(documents / name, bytes.data(), bytes.size());

  // A blinker in the middle of the whole board, with the board's bounded rule.
  const std::string size = std::to_string(kGridSize);
  const std::string blinker = "x = " + size + ", y = " + size + ", rule = " + kBoundedBoardRule + "\n" +
                              std::to_string(kGridSize / 2 - 1) + "$" + std::to_string((kGridSize - 3) / 2) + "b3o!\n";
  written &= Write(patterns / "bounded_blinker.rle", blinker.data(), blinker.size());
  if (!written) std::fprintf(stderr, "%s: could not write the seeds in %s\n", argv[0], argv[1]);
  return written ? 0 : 1;
}
