// The command line: what it asks for, and carrying it out.
#include "docmgr_fixture.h"

namespace docmgr_test {
namespace {

// Parses the arguments as the program's would be after its name.
void Parse(CWinApp& app, std::vector<std::string> arguments, CCommandLineInfo& info) {
  std::vector<char*> argv{const_cast<char*>("kestrune")};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  AfxWinInit(int(argv.size()), argv.data());
  app.ParseCommandLine(info);
}

TEST(CommandLine, AFileNameAsksToOpenItAndFlagsAreSkipped) {
  struct Case {
    std::vector<std::string> arguments;
    CCommandLineInfo::ShellCommand command;
    const char* file;
  } cases[] = {
      {{}, CCommandLineInfo::FileNew, ""},
      {{"board.lif"}, CCommandLineInfo::FileOpen, "board.lif"},
      {{"-flag", "/tmp/b.sor"}, CCommandLineInfo::FileOpen, "/tmp/b.sor"},
      {{"first.lif", "second.lif"}, CCommandLineInfo::FileOpen, "first.lif"},
      {{"-flag"}, CCommandLineInfo::FileNew, ""},
      {{"-"}, CCommandLineInfo::FileOpen, "-"},
  };
  CWinApp app("Kestrune");
  for (const Case& c : cases) {
    CCommandLineInfo info;
    Parse(app, c.arguments, info);
    EXPECT_EQ(info.m_nShellCommand, c.command) << testing::PrintToString(c.arguments);
    EXPECT_EQ(info.m_strFileName, c.file) << testing::PrintToString(c.arguments);
  }
  AfxWinInit(0, nullptr);
}

TEST(CommandLine, AnApplicationWithoutANameTakesTheApplicationTitleString) {
  CWinApp app;
  EXPECT_EQ(app.m_pszAppName, nullptr);
  char program[] = "/usr/bin/other-name";
  char* argv[] = {program};
  AfxWinInit(1, argv);
  EXPECT_EQ(CString(app.m_pszAppName), "Kestrune");
  EXPECT_EQ(platform::Caption(), "Kestrune");
  AfxWinInit(0, nullptr);
}

class ShellCommand : public DocManagerTest {};

TEST_F(ShellCommand, NothingOpensNoDocument) {
  CCommandLineInfo info;
  info.m_nShellCommand = CCommandLineInfo::FileNothing;
  EXPECT_TRUE(app.ProcessShellCommand(info));
  EXPECT_EQ(app.GetOpenDocumentCount(), 0);
  EXPECT_TRUE(modals.empty());
}

TEST_F(ShellCommand, AFileOpensThroughItsTemplateAndAMissingOneFails) {
  CCommandLineInfo start;
  Parse(app, {MakeFile("start.lif", {})}, start);
  ASSERT_TRUE(app.ProcessShellCommand(start));
  ASSERT_EQ(Docs(lifeTemplate).size(), 1u);
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);

  CCommandLineInfo absent;
  Parse(app, {dir.File("absent.lif")}, absent);
  EXPECT_FALSE(app.ProcessShellCommand(absent));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{dir.File("absent.lif") + " was not found."}));
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);
  AfxWinInit(0, nullptr);
}

TEST_F(ShellCommand, NewRunsFileNew) {
  answer = [](const platform::ModalRequest&, platform::ModalAnswer& reply) {
    reply.result = IDOK;
    reply.selected = 1;
  };
  CCommandLineInfo info;
  EXPECT_TRUE(app.ProcessShellCommand(info));
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kNewChooser);
  EXPECT_EQ(Docs(lifeTemplate).size(), 1u);
}

}  // namespace
}  // namespace docmgr_test
