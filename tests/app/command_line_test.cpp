// The command line's standard flags: printing a file and ending, starting without a document,
// and the registration flags that have nothing to do.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_fixture.h"
#include "file_bytes.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/print/print_testing.h"
#include "support/pdf_pages.h"
#include "support/test_backend.h"

namespace app_test {
namespace {

// Starts the application with one set of switches after another and checks what comes of it: the
// result of Start, whether the main window shows, the message boxes, and the pages that reached a
// printer. SetUp writes a sample document and hooks the printed-page observer, InstallPrinters
// gives each fake printer its own PDF file, and the tests look at those files afterwards. The
// table tests make a new application for each row and shut it down at the row's end, while the
// recorders and the folder are shared between rows.
class CommandLineTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    m_document = m_files.File("Sortish.sor");
    WriteBytes(m_document, FileBytes(SampleFields()));
    // The callback captures this fixture, so TearDown has to take it off before the fixture is
    // destroyed.
    platform::SetPrintedPageObserverForTesting([this](int page, const platform::Bitmap&) { m_pages.push_back(page); });
  }
  void TearDown() override {
    platform::SetPrintedPageObserverForTesting(nullptr);
    testing_support::SetInstalledPrinters(std::nullopt);
    AppTest::TearDown();
  }
  // Two printers, the first the default.
  void InstallPrinters() {
    testing_support::SetInstalledPrinters(std::vector<testing_support::FakePrinter>{
        {"Default", m_files.File("default.pdf").c_str()}, {"Office", m_files.File("office.pdf").c_str()}});
  }
  // A start that ends early may leave no main frame, so a null frame counts as not shown.
  bool Shown() const { return MainFrame() != nullptr && MainFrame()->IsWindowVisible(); }

  std::string m_document;
  std::vector<int> m_pages;
};

TEST_F(CommandLineTest, PrintFlagsPrintTheFileWithoutShowingAnythingAndEnd) {
  const struct Row {
    std::vector<std::string> arguments;  // %s stands for the document
    const char* printedTo;               // the printer's file that gets the page
  } rows[] = {
      {{"-p", "%s"}, "default.pdf"},           {{"/p", "%s"}, "default.pdf"},
      {{"/P", "%s"}, "default.pdf"},           {{"/pt", "%s", "Office", "driver", "port"}, "office.pdf"},
      {{"-PT", "%s", "Office"}, "office.pdf"},
  };
  for (const Row& row : rows) {
    // The row is const, so the placeholder is replaced in a copy, and only where it is the whole
    // argument.
    std::vector<std::string> arguments = row.arguments;
    for (std::string& argument : arguments)
      if (argument == "%s") argument = m_document;
    SCOPED_TRACE(testing::PrintToString(arguments));
    InstallPrinters();
    m_app = std::make_unique<CKestruneApp>();
    m_pages.clear();
    EXPECT_FALSE(Start(arguments)) << "printing ends the program";
    EXPECT_FALSE(Shown());
    // Page 1 exactly once: a second copy would give {1, 1}, and a job that did not print an empty
    // list.
    EXPECT_EQ(m_pages, std::vector<int>{1});
    EXPECT_EQ(PdfPages(m_files.File(row.printedTo)), 1);
    // The two bools add up as integers, so 1 means that exactly one PDF exists. A job for Office
    // that also wrote default.pdf would give 2.
    EXPECT_EQ(
        std::filesystem::exists(m_files.File("default.pdf")) + std::filesystem::exists(m_files.File("office.pdf")), 1)
        << "one printer only";
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_unexpectedModals.empty()) << "direct printing asks nothing";
    Shutdown();
    // Otherwise default.pdf from the first three rows would still exist when the Office rows run,
    // and their sum would be 2.
    std::filesystem::remove(m_files.File(row.printedTo));
  }
}

TEST_F(CommandLineTest, PrintingWithoutAPrinterSaysSoAndEnds) {
  const struct Row {
    std::vector<std::string> arguments;
    // False installs an empty list. True installs Default and Office, so the name Nowhere matches
    // neither.
    bool printers;
    const char* message;
  } rows[] = {
      {{"-p", "%s"},
       false,
       "Before you can perform printer-related tasks such as page setup or printing a document, you need to "
       "install a printer."},
      {{"/pt", "%s", "Nowhere", "driver", "port"}, true, "Could not start print job."},
  };
  for (const Row& row : rows) {
    std::vector<std::string> arguments = row.arguments;
    for (std::string& argument : arguments)
      if (argument == "%s") argument = m_document;
    SCOPED_TRACE(testing::PrintToString(arguments));
    if (row.printers)
      InstallPrinters();
    else
      testing_support::SetInstalledPrinters(std::vector<testing_support::FakePrinter>{});
    m_app = std::make_unique<CKestruneApp>();
    // The first row leaves its message here, and the comparison below expects exactly one box.
    m_boxes.clear();
    m_pages.clear();
    EXPECT_FALSE(Start(arguments));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_boxes, std::vector<std::string>{row.message});
    EXPECT_TRUE(m_pages.empty());
    EXPECT_TRUE(m_unexpectedModals.empty());
    // A printer name that is not found must not fall back to the default printer.
    EXPECT_FALSE(std::filesystem::exists(m_files.File("default.pdf")));
    Shutdown();
  }
}

TEST_F(CommandLineTest, AMissingFileToPrintGivesThePlatformsMessage) {
  // With a printer present, the missing file is the one reason left for the start to fail.
  InstallPrinters();
  const std::string missing = m_files.File("missing.sor");
  EXPECT_FALSE(Start({"-p", missing}));
  EXPECT_EQ(m_boxes, std::vector<std::string>{missing + " was not found."});
  EXPECT_TRUE(m_pages.empty());
}

TEST_F(CommandLineTest, StartFlagsStartWithoutANewDocumentAndRegistrationFlagsEndAtOnce) {
  const struct Row {
    std::vector<std::string> arguments;
    // Expected both as the result of Start and as the visibility of the main window.
    bool runs;
  } rows[] = {
      {{"/dde"}, true},       {{"-Embedding"}, true},  {{"/Automation"}, true},  {{"/automation", "-unknown"}, true},
      {{"/Register"}, false}, {{"-regserver"}, false}, {{"/Unregister"}, false}, {{"/UnregServer"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.arguments));
    m_app = std::make_unique<CKestruneApp>();
    EXPECT_EQ(Start(row.arguments), row.runs);
    EXPECT_EQ(Shown(), row.runs);
    // Zero holds for the running rows too: the window comes up empty.
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_unexpectedModals.empty()) << "no document type was asked for";
    Shutdown();
  }
}

}  // namespace
}  // namespace app_test
