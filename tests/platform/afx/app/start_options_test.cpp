// --help and --version: answered from the resources, anywhere on the command line; any other
// command line is left to the program.
#include "platform/afx/app/start_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/afx/resources/resources.h"

namespace {

struct Answer {
  std::optional<int> status;
  std::string output;
};

Answer AnswerTo(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  std::ostringstream out;
  Answer answer;
  answer.status = AfxAnswerStartOption(int(argv.size()), argv.data(), out);
  answer.output = out.str();
  return answer;
}

TEST(StartOptions, HelpAndVersionAnswerAndEverythingElseIsLeftToTheProgram) {
  // Before any version block is registered, --version says so.
  EXPECT_EQ(AnswerTo({"/usr/bin/kestrune", "--version"}).output, "Kestrune (no version)\n");
  platform::VersionInfo info;
  info.productVersion = {2, 3, 4, 5};
  info.fileVersion = {9, 9, 9, 9};  // the file's version is not the product's
  platform::RegisterVersionInfo(1, info);

  struct Case {
    std::vector<std::string> arguments;  // argv, the program's name first
    bool answered;
    const char* outputStart;
  } cases[] = {
      {{"/usr/bin/kestrune", "--version"}, true, "Kestrune 2.3.4.5\n"},
      {{"kestrune", "board.lif", "--version"}, true, "Kestrune 2.3.4.5\n"},
      {{"/opt/k/kestrune", "--help"}, true, "Usage: kestrune [FILE...]\n"},
      {{"kestrune", "--version", "--help"}, true, "Usage: kestrune [FILE...]\n"},
      {{"kestrune"}, false, ""},
      {{"kestrune", "board.lif"}, false, ""},
      {{"kestrune", "-help"}, false, ""},
      {{"kestrune", "--helpful"}, false, ""},
      {{"kestrune", "/p", "--version.lif"}, false, ""},
  };
  for (const Case& c : cases) {
    const Answer answer = AnswerTo(c.arguments);
    const std::string what = testing::PrintToString(c.arguments);
    EXPECT_EQ(answer.status.has_value(), c.answered) << what;
    EXPECT_EQ(answer.status.value_or(-1), c.answered ? 0 : -1) << what;
    EXPECT_EQ(answer.output.rfind(c.outputStart, 0), 0u) << what << ": " << answer.output;
    EXPECT_EQ(answer.output.empty(), !c.answered) << what;
  }
  // --version is one line; the help lists the ways to start and the options it answers.
  const std::string help = AnswerTo({"kestrune", "--help"}).output;
  for (const char* line :
       {"kestrune /p FILE\n", "kestrune /pt FILE PRINTER DRIVER PORT\n", "  --help ", "  --version "})
    EXPECT_NE(help.find(line), std::string::npos) << line;
}

}  // namespace
