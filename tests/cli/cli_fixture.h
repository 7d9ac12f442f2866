#pragma once
// What the command-line tests share: a command line run in this process as the program runs it,
// with what it printed and its exit status, and small files written and read in a fresh directory.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/document_files.h"
#include "support/temp_dir.h"

namespace cli_test {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// input is what "-" reads as standard input.
inline RunResult RunCli(std::vector<std::string> args, const std::string& input = {}) {
  args.insert(args.begin(), "kestrune-cli");
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  std::istringstream in(input);
  RunResult result;
  result.status = RunCommandLine(int(args.size()), argv.data(), CommandStreams{out, err, false, &in});
  result.out = out.str();
  result.err = err.str();
  return result;
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline int LineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// The live cells of a board as (x, y), in a set for comparison.
inline std::vector<std::pair<int, int>> LiveCells(const BYTE* cells) {
  std::vector<std::pair<int, int>> live;
  for (int x = 0; x < CKestruneDoc::GRID_SIZE; ++x)
    for (int y = 0; y < CKestruneDoc::GRID_SIZE; ++y)
      if (cells[CKestruneDoc::CellIndex(x, y)] != 0) live.push_back({x, y});
  return live;
}

class CliTest : public ::testing::Test {
 public:
  TempDir dir;
  std::string File(const std::string& name) const { return dir.File(name); }
};

}  // namespace cli_test
