// The command line as Life users run it: files read by their content whatever their names, "-" for
// standard input and output, the population of each generation, a pattern's fate, the words of a
// pattern carried into what is written, and the usage errors of outputs that cannot be.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "cli_fixture.h"
#include "doc/board_size.h"

namespace cli_test {
namespace {

// Runs patterns in several text formats through info, convert and step, and compares what they
// print with exact text or a telling fragment. Most tests call the command line in this process,
// with strings standing for the standard streams; the last one starts the built program in a
// shell, because real pipes exist only there. The glider here has no name line, so a name in an
// output must come from somewhere else. The tests of errors also check that nothing was written.
constexpr char kGlider[] = "x = 3, y = 3\nbo$2bo$3o!\n";
// In Life 1.05 a "#N" line means the normal rule and is not a name as in RLE, while "#D" is a
// description. The rows differ in length, 2, 4 and 7 cells, so the size is 7 x 3 and the
// population 1 + 1 + 5 = 7.
constexpr char kAcorn105[] = "#Life 1.05\n#D Acorn\n#N\n#P -3 -1\n.*\n...*\n**..***\n";

TEST_F(CliTest, FilesAreReadByTheirContentWhateverTheirNames) {
  const struct Row {
    const char* name;
    std::string text;
    const char* format;  // as info names it
  } rows[] = {
      {"acorn.lif", kAcorn105, "format:      Life 1.05 pattern\n"},
      {"glider.txt", kGlider, "format:      RLE pattern\n"},
      {"ark.txt", "# a comment of no kind\n" + std::string(kGlider), "format:      RLE pattern\n"},
      {"glider.lif", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", "format:      Life 1.06 pattern\n"},
      {"glider", "!Name: glider\n.O.\n..O\nOOO\n", "format:      plaintext pattern\n"},
      {"glider.rle.bak", "[M2]\n$$$$$$*$.*$\n.......*$\n**$\n4 0 1 2 3\n", "format:      macrocell pattern\n"},
  };
  // Several names mislead or say nothing: .lif is also the extension of documents, and "glider"
  // has none. The format line must follow the text alone.
  for (const Row& row : rows) {
    WriteText(File(row.name), row.text);
    const RunResult info = RunCli({"info", File(row.name)});
    ASSERT_EQ(info.status, 0) << row.name << ": " << info.err;
    EXPECT_NE(info.out.find(row.format), std::string::npos) << info.out;
  }
  const RunResult acorn = RunCli({"info", File("acorn.lif")});
  EXPECT_NE(acorn.out.find("size:        7 x 3\n"), std::string::npos) << acorn.out;
  EXPECT_NE(acorn.out.find("population:  7\n"), std::string::npos) << acorn.out;

  // A Life 1.05 .lif converts as the pattern it is, not as a document of its first bytes.
  ASSERT_EQ(RunCli({"convert", File("acorn.lif"), File("acorn.rle"), "--trim"}).status, 0);
  // The description comes out as a "#C" line and the name is taken from the output file. The last
  // row "**..***" becomes 2o2b3o.
  EXPECT_EQ(ReadText(File("acorn.rle")), "#N acorn\n#C Acorn\nx = 7, y = 3, rule = B3/S23\nbo$3bo$2o2b3o!\n");
}

TEST_F(CliTest, InfoGivesAPatternsFateWithinItsGenerations) {
  const struct Row {
    std::string text;
    std::vector<std::string> options;
    const char* fate;
  } rows[] = {
      {"x = 1, y = 1\no!", {}, "dies out at generation 1 (within 1000)"},
      {"x = 2, y = 2\n2o$2o!", {}, "a still life from generation 0 (within 1000)"},
      {"x = 2, y = 2\n2o$bo!", {}, "a still life from generation 1 (within 1000)"},
      {"x = 3, y = 1\n3o!", {}, "an oscillator of period 2 from generation 0 (within 1000)"},
      {kGlider, {"--generations", "10"}, "still changing after 10 generations (within 10)"},
      {"x = 3, y = 1\n3o!", {"--generations", "1"}, "still changing after 1 generation (within 1)"},
  };
  // The generation named is the one where the final state begins: three cells in a corner gain a
  // fourth and are a block from generation 1. A row of three repeats only at generation 2, so with
  // a limit of 1 it is reported as still changing, not as an oscillator.
  for (const Row& row : rows) {
    WriteText(File("pattern.rle"), row.text);
    std::vector<std::string> args = {"info", File("pattern.rle")};
    args.insert(args.end(), row.options.begin(), row.options.end());
    const RunResult info = RunCli(args);
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find(std::string("fate:        ") + row.fate + "\n"), std::string::npos) << info.out;
  }
}

TEST_F(CliTest, StandardStreamsAndPopulationsAsLifeToolsUseThem) {
  WriteText(File("glider.rle"), kGlider);
  const struct Row {
    std::vector<std::string> args;
    std::string input;
    std::string out;
  } rows[] = {
      // One "generation: population" line from generation 0, as bgolly prints them.
      {{"step", "-", "-n", "3", "--population"}, "x = 2, y = 2\n2o$bo!", "0: 3\n1: 4\n2: 4\n3: 4\n"},
      {{"step", File("glider.rle"), "-n", "2", "--population"}, "", "0: 5\n1: 5\n2: 5\n"},
      {{"convert", "-", "-", "--format", "rle", "--trim"}, kGlider, "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
      {{"convert", File("glider.rle"), "-", "--format", "cells", "--trim"}, "", ".O\n..O\nOOO\n"},
      {{"step", "-", "-n", "4", "-o", "-", "--format", "rle", "--trim"},
       "#N g\n#O me\n#C moves\n" + std::string(kGlider),
       "#N g\n#O me\n#C moves\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
      {{"--version"}, "", "kestrune-cli 1.0.0.1\n"},
  };
  for (const Row& row : rows) {
    const RunResult result = RunCli(row.args, row.input);
    EXPECT_EQ(result.status, 0) << row.args[0] << ": " << result.err;
    // The whole output is compared, so a notice or an extra line on standard output would fail.
    // What is written to "-" has no file to be named after, so "#N" appears only where the input
    // has it.
    EXPECT_EQ(result.out, row.out) << row.args[0];
  }

  // A document goes through "-" both ways byte for byte.
  ASSERT_EQ(RunCli({"convert", File("glider.rle"), File("glider.lif")}).status, 0);
  // Only the output needs --format; the input is recognised as a document by its content.
  const RunResult copy = RunCli({"convert", "-", "-", "--format", "lif"}, ReadText(File("glider.lif")));
  ASSERT_EQ(copy.status, 0) << copy.err;
  // Every byte counts here, the speed, colours and values as well as the cells.
  EXPECT_EQ(copy.out, ReadText(File("glider.lif")));
}

TEST_F(CliTest, LenientReadsAreSaidOnStandardError) {
  WriteText(File("small.rle"), "x = 1, y = 1\nbo$2bo$3o!\n");
  const RunResult result = RunCli({"convert", File("small.rle"), File("out.lif")});
  EXPECT_EQ(result.status, 0);
  // A header that is too small is no error: the status stays 0, all the cells are kept, and this
  // line is the whole of standard error.
  EXPECT_EQ(result.err, "kestrune-cli: " + File("small.rle") +
                            ": the header says 1 x 1 but the cells reach 3 x 3: read to the cells' extent\n");
}

TEST_F(CliTest, OutputsThatCannotBeWhatIsWrittenAreUsageErrors) {
  WriteText(File("glider.rle"), kGlider);
  const struct Row {
    std::vector<std::string> args;
    const char* reason;
  } rows[] = {
      {{"frobnicate"}, "kestrune-cli: unknown subcommand frobnicate (see kestrune-cli --help)\n"},
      {{"convert", File("glider.rle"), "-"}, "needs --format"},
      {{"convert", File("glider.rle"), File("out.rle"), "--format", "cells"}, "another format than --format"},
      {{"convert", File("glider.rle"), "-", "--format", "png"}, "--format png: expected lif, sor, rle or cells"},
      {{"render", File("glider.rle"), "-o", File("out.gif")}, "render writes .png pictures"},
      {{"record", File("glider.rle"), "-o", File("out.png")}, "record writes .gif pictures"},
      {{"step", File("glider.rle"), "-n", "1"}, "needs --output, --population or both"},
      {{"step", File("glider.rle"), "-n", "1", "--population", "-o", "-", "--format", "rle"}, "cannot go there too"},
  };
  // The glider is readable, so status 1 comes from the options. In the last row the populations
  // and the pattern would both go to standard output, where neither could be told from the other.
  for (const Row& row : rows) {
    const RunResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 1) << row.args[0] << ": " << result.err;
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_NE(result.err.find(row.reason), std::string::npos) << result.err;
  }
  // The two picture rows name an extension their command does not write, and must be refused
  // before the file is created.
  EXPECT_FALSE(std::filesystem::exists(File("out.gif")));
  EXPECT_FALSE(std::filesystem::exists(File("out.png")));
}

// The program itself reads a pipe and writes into one, as a shell runs it.
TEST_F(CliTest, TheProgramReadsAndWritesPipes) {
  WriteText(File("acorn.lif"), kAcorn105);
  // KESTRUNE_CLI_BINARY must be a string literal, since it is joined to its neighbours at compile
  // time. DISPLAY is removed so that the conversion has to work without a display.
  const std::string command = "cat '" + File("acorn.lif") +
                              "' | env -u DISPLAY " KESTRUNE_CLI_BINARY " convert - - --format cells --trim | cat > '" +
                              File("out.cells") + "'";
  const int raw = std::system(command.c_str());
  // system returns a wait status, and its exit code means something only if the shell ended
  // normally.
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  // A shell reports the status of a pipeline's last command, here the second cat, so it is this
  // text that shows the conversion worked. The description becomes the "!Acorn" line, and there is
  // no "!Name:" line on standard output.
  EXPECT_EQ(ReadText(File("out.cells")), "!Acorn\n.O\n...O\nOO..OOO\n");
}

}  // namespace
}  // namespace cli_test
