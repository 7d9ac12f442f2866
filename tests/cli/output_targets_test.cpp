// Every output of the command line over every kind of file it may meet: a FIFO or a character
// device is written in place and stays what it was, a link is followed and kept, a name is written
// to exactly its bytes, any other kind is refused with exit status 2 and a line that names it,
// and nothing is ever left beside the target.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "cli_fixture.h"
#include "support/file_nodes.h"

namespace cli_test {
namespace {

using test_support::FifoReader;
using test_support::KindOf;
using test_support::MakeSaveTarget;

struct Output {
  const char* ext;
  std::vector<std::string> (*args)(const std::string& in, const std::string& out);
};

const Output kOutputs[] = {{".rle",
                            [](const std::string& in, const std::string& out) {
                              return std::vector<std::string>{"convert", in, out};
                            }},
                           {".lif",
                            [](const std::string& in, const std::string& out) {
                              return std::vector<std::string>{"convert", in, out};
                            }},
                           {".png",
                            [](const std::string& in, const std::string& out) {
                              return std::vector<std::string>{"render", in, "-o", out, "--size", "60x60"};
                            }},
                           {".gif",
                            [](const std::string& in, const std::string& out) {
                              return std::vector<std::string>{"record",        in, "-o", out, "--size", "60x60",
                                                              "--generations", "2"};
                            }},
                           {".png", [](const std::string& in, const std::string& out) {
                              return std::vector<std::string>{"thumbnail", "-s", "64", in, out};
                            }}};

using Target = test_support::SaveTarget;

struct Row {
  const char* what;
  Target target;
  int status;
  const char* reason;  // in the error line of a refusal
};

const Row kRows[] = {
    {"FIFO", Target::fifo, 0, nullptr},
    {"character device", Target::characterDevice, 0, nullptr},
    {"socket", Target::socket, 2, "it is a socket; only a regular file, a FIFO or a character device is written"},
    {"block device", Target::blockDevice, 2,
     "it is a block device; only a regular file, a FIFO or a character device is written"},
    {"directory", Target::directory, 2, "Is a directory"},
    {"link to a FIFO", Target::linkToFifo, 0, nullptr},
    {"link to a regular file", Target::linkToFile, 0, nullptr},
    {"name that is not UTF-8", Target::byteName, 0, nullptr},
};

TEST_F(CliTest, OutputsWriteStreamsInPlaceFollowLinksAndRefuseOtherKinds) {
  // A document, so that every output of it is the same bytes each time (a new one is random).
  const std::string input = File("board.lif");
  DocumentPtr board = NewDocument();
  WriteDocument(*board, input);
  bool devicesRefused = false;
  int folder = 0;
  for (const Output& output : kOutputs) {
    const std::vector<std::string> sample = output.args("", "");
    for (const Row& row : kRows) {
      SCOPED_TRACE(sample[0] + std::string(" ") + output.ext + " into a " + row.what);
      const std::filesystem::path own = dir.path() / std::to_string(folder++);
      const std::filesystem::path beside = dir.path() / ("new" + std::to_string(folder));
      std::filesystem::create_directory(own);
      std::filesystem::create_directory(beside);
      const std::string name =
          row.target == Target::byteName ? std::string("bad\xff\xfe") + output.ext : std::string("out") + output.ext;
      const std::string target = (own / name).string();
      // What the command writes to a new regular file of the same name: what the target must get.
      ASSERT_EQ(RunCli(output.args(input, (beside / name).string())).status, 0);
      const std::string bytes = ReadText((beside / name).string());
      ASSERT_FALSE(bytes.empty());
      const std::string pointed = (own / "pointed").string();
      const std::optional<std::string> kind = MakeSaveTarget(row.target, target, pointed);  // what it must stay
      if (!kind) {
        devicesRefused = true;
        continue;
      }
      std::vector<std::string> entries = {name};
      if (row.target == Target::linkToFifo || row.target == Target::linkToFile) entries.push_back("pointed");
      std::sort(entries.begin(), entries.end());
      const bool fifo = row.target == Target::fifo || row.target == Target::linkToFifo;
      std::optional<FifoReader> reader;
      if (fifo) reader.emplace(row.target == Target::fifo ? target : pointed);

      const RunResult result = RunCli(output.args(input, target));
      EXPECT_EQ(result.status, row.status) << result.err;
      if (row.reason) {
        EXPECT_EQ(result.err, "kestrune-cli: " + target + ": cannot be written: " + row.reason + "\n");
      }
      if (fifo) {
        EXPECT_EQ(reader->Bytes(), bytes);
      }
      if (row.target == Target::linkToFile) {
        EXPECT_EQ(ReadText(pointed), bytes);
        EXPECT_EQ(KindOf(pointed), "regular");
      }
      if (row.target == Target::linkToFifo) {
        EXPECT_EQ(KindOf(pointed), "fifo");
      }
      if (row.target == Target::byteName) {
        EXPECT_EQ(ReadText(target), bytes);
      }
      EXPECT_EQ(KindOf(target), *kind);
      std::vector<std::string> found;
      for (const auto& entry : std::filesystem::directory_iterator(own)) found.push_back(entry.path().filename());
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, entries) << "nothing beside the target";
    }
  }
  if (devicesRefused) GTEST_SKIP() << "the device rows were skipped: this system does not allow mknod";
}

}  // namespace
}  // namespace cli_test
