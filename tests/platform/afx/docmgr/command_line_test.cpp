// The command line: what it asks for, and carrying it out.
#include "docmgr_fixture.h"

namespace docmgr_test {
namespace {

// Parses the arguments as the program's would be after its name.
void Parse(CWinApp& app, std::vector<std::string> arguments, CCommandLineInfo& info) {
  // ParseCommandLine is given no arguments and works from what AfxWinInit received, so AfxWinInit
  // must run first. The strings are taken by value to give writable buffers that last until
  // parsing is done.
  std::vector<char*> argv{const_cast<char*>("kestrune")};
  // Taken by reference, because a copy's buffer would be gone after each pass and leave its
  // pointer dangling.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  AfxWinInit(int(argv.size()), argv.data());
  app.ParseCommandLine(info);
}

// The first name wins, so "second.lif" does not replace "first.lif". An unknown flag leaves the
// command at FileNew, and a lone "-" has no flag after it, so it counts as a file name.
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
  // The arguments are state of the whole program, so they are cleared for the tests that follow.
  AfxWinInit(0, nullptr);
}

// A file manager passes every file the user opens at once: all of them are kept, in order, while a
// printing command keeps its one file and its printer's names.
TEST(CommandLine, EveryFileToOpenIsKeptInOrder) {
  using C = CCommandLineInfo;
  // The field more lists the names after the first: "a.lif b.sor c.lif" gives "a.lif" as the file
  // and the other two here. After /pt, the names fill file, printer, driver and port in that
  // order, so "b.sor", the fifth, is dropped.
  struct Case {
    std::vector<std::string> arguments;
    C::ShellCommand command;
    const char* file;
    std::vector<std::string> more;
  } cases[] = {
      {{"a.lif"}, C::FileOpen, "a.lif", {}},
      {{"a.lif", "b.sor", "c.lif"}, C::FileOpen, "a.lif", {"b.sor", "c.lif"}},
      {{"a.lif", "-flag", "/tmp/b.sor"}, C::FileOpen, "a.lif", {"/tmp/b.sor"}},
      {{"/p", "a.lif", "b.sor"}, C::FilePrint, "a.lif", {}},
      {{"/pt", "a.lif", "Office", "drv", "lpt", "b.sor"}, C::FilePrintTo, "a.lif", {}},
  };
  CWinApp app("Kestrune");
  for (const Case& c : cases) {
    CCommandLineInfo info;
    Parse(app, c.arguments, info);
    EXPECT_EQ(info.m_nShellCommand, c.command) << testing::PrintToString(c.arguments);
    EXPECT_EQ(info.m_strFileName, c.file) << testing::PrintToString(c.arguments);
    std::vector<std::string> more;
    for (const CString& name : info.m_moreFileNames) more.push_back(name.str());
    EXPECT_EQ(more, c.more) << testing::PrintToString(c.arguments);
  }
  AfxWinInit(0, nullptr);
}

// '/' starts a flag only when a known one follows, since it also starts every absolute path.
TEST(CommandLine, StandardFlagsChooseTheCommandWhateverTheirCaseAndPrefix) {
  using C = CCommandLineInfo;
  // A known flag must match as a whole word. "/print" is therefore not /p but a file name, which
  // makes it the file to open ahead of "b.lif". "-print" is skipped as an unknown flag, since '-'
  // always starts one when text follows. The flag may also come after the file, and printer names
  // that are not given stay empty.
  struct Case {
    std::vector<std::string> arguments;
    C::ShellCommand command;
    const char* file;
    const char* printer;
    const char* driver;
    const char* port;
    bool embedded;
    bool automated;
  } cases[] = {
      {{"-p", "a.sor"}, C::FilePrint, "a.sor", "", "", "", false, false},
      {{"/P", "a.sor"}, C::FilePrint, "a.sor", "", "", "", false, false},
      {{"a.sor", "/p"}, C::FilePrint, "a.sor", "", "", "", false, false},
      {{"/pt", "a.sor", "Office", "drv", "lpt"}, C::FilePrintTo, "a.sor", "Office", "drv", "lpt", false, false},
      {{"-pt", "a.sor", "Office"}, C::FilePrintTo, "a.sor", "Office", "", "", false, false},
      {{"/p", "a.sor", "Office"}, C::FilePrint, "a.sor", "", "", "", false, false},
      {{"/dde"}, C::FileDDE, "", "", "", "", false, false},
      {{"/Embedding"}, C::FileNew, "", "", "", "", true, false},
      {{"-automation"}, C::FileNew, "", "", "", "", false, true},
      {{"/Register"}, C::AppRegister, "", "", "", "", false, false},
      {{"/regserver"}, C::AppRegister, "", "", "", "", false, false},
      {{"-Unregister"}, C::AppUnregister, "", "", "", "", false, false},
      {{"/UNREGSERVER"}, C::AppUnregister, "", "", "", "", false, false},
      {{"/print", "b.lif"}, C::FileOpen, "/print", "", "", "", false, false},
      {{"-print", "b.lif"}, C::FileOpen, "b.lif", "", "", "", false, false},
      {{"/pt"}, C::FilePrintTo, "", "", "", "", false, false},
  };
  CWinApp app("Kestrune");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    CCommandLineInfo info;
    Parse(app, c.arguments, info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
    EXPECT_EQ(info.m_strDriverName, c.driver);
    EXPECT_EQ(info.m_strPortName, c.port);
    // A BOOL may hold any nonzero value for true, so it is compared with FALSE before it meets a
    // bool.
    EXPECT_EQ(info.m_bRunEmbedded != FALSE, c.embedded);
    EXPECT_EQ(info.m_bRunAutomated != FALSE, c.automated);
  }
  AfxWinInit(0, nullptr);
}

// The name stays null until AfxWinInit fills it in. The program path ends in "other-name" to show
// that the name is not taken from there.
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

// Gives these tests the document manager fixture, with its running app, its two templates and its
// record of modal requests and message boxes.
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
  // A file of no bytes is enough, as the test only asks whether a document opens.
  Parse(app, {MakeFile("start.lif", {})}, start);
  ASSERT_TRUE(app.ProcessShellCommand(start));
  ASSERT_EQ(Docs(lifeTemplate).size(), 1u);
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);

  CCommandLineInfo absent;
  Parse(app, {dir.File("absent.lif")}, absent);
  EXPECT_FALSE(app.ProcessShellCommand(absent));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{dir.File("absent.lif") + " was not found."}));
  // The failed open neither closes the first document nor leaves an empty one behind.
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);
  AfxWinInit(0, nullptr);
}

// Each file opens as a document of its own; one that cannot be opened is said, the others open,
// and the program goes on while any did.
TEST_F(ShellCommand, EveryFileNamedOpensAndTheStartFailsOnlyWhenNoneDid) {
  CCommandLineInfo several;
  // The missing file stands in the middle, so the second document shows that opening went on after
  // the failure.
  Parse(app, {MakeFile("one.lif", {}), dir.File("absent.lif"), MakeFile("two.lif", {})}, several);
  EXPECT_TRUE(app.ProcessShellCommand(several));
  EXPECT_EQ(Docs(lifeTemplate).size(), 2u);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{dir.File("absent.lif") + " was not found."}));

  CCommandLineInfo none;
  Parse(app, {dir.File("absent1.lif"), dir.File("absent2.lif")}, none);
  EXPECT_FALSE(app.ProcessShellCommand(none));
  // Boxes add up over the whole test: one from the first command and two from this one.
  EXPECT_EQ(BoxTexts().size(), 3u);
  // The two documents from the first command are still open. The command fails because none of its
  // own files opened, whatever was open before.
  EXPECT_EQ(app.GetOpenDocumentCount(), 2);
  AfxWinInit(0, nullptr);
}

// A fresh CCommandLineInfo already asks for FileNew. The fixture starts the app with the sort
// template first and the Life template second, so the zero-based choice 1 makes a Life document.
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
