// The kestrune-cli program itself, as a shell or a file manager runs it: its exit status and what
// it prints on standard error, with no display at all.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "cli_fixture.h"

namespace cli_test {
namespace {

struct ProgramResult {
  int status = -1;
  std::string err;
};

ProgramResult RunProgram(const CliTest& test, const std::string& arguments) {
  const std::string outFile = test.dir.File("stdout.txt");
  const std::string errFile = test.dir.File("stderr.txt");
  // No display: the program must not need one.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " KESTRUNE_CLI_BINARY " " +
                              arguments + " >" + outFile + " 2>" + errFile;
  const int raw = std::system(command.c_str());
  ProgramResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.err = ReadText(errFile);
  return result;
}

TEST_F(CliTest, TheProgramExitsWithItsStatusAndOneLineOfError) {
  WriteText(File("glider.rle"), "x = 3, y = 3\nbo$2bo$3o!\n");
  WriteText(File("bad.rle"), "x = 3, y = 3\nbo$2bo$3o\n");
  const struct Row {
    std::string arguments;
    int status;
    int errorLines;
  } rows[] = {
      {"thumbnail -s 96 '" + File("glider.rle") + "' '" + File("thumb.png") + "'", 0, 0},
      {"render '" + File("glider.rle") + "' -o '" + File("frame.png") + "' -style fusion", 1, 1},
      {"convert '" + File("bad.rle") + "' '" + File("out.lif") + "'", 2, 1},
  };
  for (const Row& row : rows) {
    const ProgramResult result = RunProgram(*this, row.arguments);
    EXPECT_EQ(result.status, row.status) << row.arguments << "\n" << result.err;
    EXPECT_EQ(LineCount(result.err), row.errorLines) << result.err;
  }
  EXPECT_GT(ReadText(File("thumb.png")).size(), 8u);
  EXPECT_EQ(ReadText(File("thumb.png")).substr(1, 3), "PNG");
}

}  // namespace
}  // namespace cli_test
