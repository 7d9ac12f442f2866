/*
 * Starts the application in different ways and checks what is there afterwards: windows, icons,
 * registered document types, open documents and message boxes. Each test calls Start(), with a
 * file path where the command line matters, then sends commands to the main frame and reads the
 * result through the fixture's helpers. Tests that expect a dialog install an answering handler
 * before the command that opens it, and the handler records each request for later checks. Message
 * boxes are collected in m_boxes, so a test can compare their exact text or require that there
 * were none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app_fixture.h"
#include "file_bytes.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "res/resource.h"

namespace app_test {
namespace {

using Kind = platform::ModalRequest::Kind;

TEST_F(AppTest, PlainStartShowsTheMainFrameWithNoDocument) {
  ASSERT_TRUE(Start());
  ASSERT_NE(MainFrame(), nullptr);
  EXPECT_TRUE(MainFrame()->IsKindOf(RUNTIME_CLASS(CMainFrame)));
  EXPECT_TRUE(MainFrame()->IsWindowVisible());
  EXPECT_EQ(MainFrame()->MDIGetActive(), nullptr);
  EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 0);
  EXPECT_TRUE(m_boxes.empty());
  EXPECT_TRUE(m_unexpectedModals.empty()) << "a plain start asked for a document type";

  // Sort is registered first, then Life, each under its own resource id.
  std::vector<std::pair<UINT, std::string>> templates;
  POSITION pos = m_app->GetFirstDocTemplatePosition();
  // GetNextDocTemplate moves pos on to the following template and sets it to null after the last
  // one, which ends the loop.
  while (pos) {
    CDocTemplate* pTemplate = m_app->GetNextDocTemplate(pos);
    CString name;
    pTemplate->GetDocString(name, CDocTemplate::docName);
    templates.emplace_back(pTemplate->GetResourceID(), name.str());
  }
  EXPECT_EQ(templates, (std::vector<std::pair<UINT, std::string>>{{IDR_SORTTYPE, "Sort"}, {IDR_LIFETYPE, "Life"}}));
}

// The main window's icon comes in every size the desktop shows window icons at.
TEST_F(AppTest, TheMainWindowsIconComesInEverySizeOfTheIconTheme) {
  ASSERT_TRUE(Start());
  std::vector<LONG> sides;
  for (SIZE size : platform::WindowIconSizesForTesting(MainFrame())) {
    // With every icon square, the width alone can stand for the size in the list below. That
    // comparison also fixes the order, smallest first.
    EXPECT_EQ(size.cx, size.cy);
    sides.push_back(size.cx);
  }
  EXPECT_EQ(sides, (std::vector<LONG>{16, 22, 24, 32, 48, 64, 96, 128, 256, 512}));
}

// A document window shows its icon in its caption alone: it carries the main window's sizes up to
// 32 px, not the large renderings for the desktop, which each new document window would send along.
TEST_F(AppTest, ADocumentWindowsIconHoldsOnlyTheSmallSizes) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  CMDIChildWnd* child = MainFrame()->MDIGetActive();
  ASSERT_NE(child, nullptr);
  std::vector<LONG> sides;
  for (SIZE size : platform::WindowIconSizesForTesting(child)) sides.push_back(size.cx);
  EXPECT_EQ(sides, (std::vector<LONG>{16, 22, 24, 32}));
}

TEST_F(AppTest, CommandLineLifeFileOpensThroughTheLifeTemplateAlone) {
  const std::string path = m_files.File("glider.lif");
  const FileFields fields = SampleFields();
  // The file has to exist before Start, which opens it while handling the command line.
  WriteBytes(path, FileBytes(fields));
  ASSERT_TRUE(Start({path}));
  // A single document shows that the Sort template did not open the file as well.
  ASSERT_EQ(Documents().size(), 1u);
  CKestruneDoc* doc = Documents()[0];
  EXPECT_EQ(TypeOf(doc), "Life");
  EXPECT_EQ(doc->GetTitle(), "glider.lif");
  ExpectFields(*doc, fields);
  ASSERT_NE(ViewOf(doc), nullptr);
  // The speed stored in the file ends up as the delay of the view, not only in the document.
  EXPECT_EQ(ViewOf(doc)->m_nDelay, fields.speed);
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AppTest, MissingCommandLineFileShowsThePlatformsMessageAndEndsStartUp) {
  const std::string path = m_files.File("missing.lif");
  // Start reports failure here, and the single box and the zero count show that no document was
  // created on the way.
  EXPECT_FALSE(Start({path}));
  EXPECT_EQ(m_boxes, std::vector<std::string>{path + " was not found."});
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 0);
}

TEST_F(AppTest, FileNewOffersSortBeforeLifeWithSortSelected) {
  ASSERT_TRUE(Start());
  std::vector<platform::ModalRequest> asked;
  // The handler is installed once and reads choice by reference, so changing choice steers the
  // next command: 0 takes Sort, 1 takes Life, and -1 answers IDCANCEL.
  int choice = 0;
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    asked.push_back(request);
    answer.result = int(choice < 0 ? IDCANCEL : IDOK);
    answer.selected = choice;
    return true;
  });
  Command(ID_FILE_NEW);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, Kind::kNewChooser);
  EXPECT_EQ(asked[0].title, "New");
  EXPECT_EQ(asked[0].entries, (std::vector<CString>{"Sort", "Life"}));
  EXPECT_EQ(asked[0].selected, 0);
  choice = 1;
  Command(ID_FILE_NEW);
  choice = -1;
  Command(ID_FILE_NEW);
  // Three commands leave two documents, because the cancelled third one creates nothing.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Sort1", "Life1"}));
}

TEST_F(AppTest, NewDocumentsAreNumberedPerType) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_SORT);
  // Sort1 comes first although it was opened last, so this list does not follow the order of
  // opening. Each type counts from 1 on its own, while s_nDocCount counts both types together.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Sort1", "Life1", "Life2", "Life3"}));
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 4);
}

TEST_F(AppTest, ClosingLife1ThenOpeningLifeGivesLife2) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  ASSERT_EQ(Titles(), std::vector<std::string>{"Life1"});
  Command(ID_FILE_CLOSE);  // reaches the active document
  ASSERT_TRUE(Documents().empty());
  Command(ID_OPEN_LIFE);
  // A number is not given out again after its document closes, even when no document is left open.
  EXPECT_EQ(Titles(), std::vector<std::string>{"Life2"});
}

TEST_F(AppTest, OpenDocumentOfTypeMatchesTheDocumentNameExactly) {
  ASSERT_TRUE(Start());
  const struct Row {
    const char* name;
    BOOL found;
  } rows[] = {{"Life", TRUE},   {"Sort", TRUE},  {"life", FALSE}, {"Lif", FALSE},
              {"Lifes", FALSE}, {"SORT", FALSE}, {"", FALSE}};
  // The expected number of open documents: 1 after "Life", 2 after "Sort", and still 2 after each
  // name that must not match. A wrong match would therefore show in the count too.
  size_t documents = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(m_app->OpenDocumentOfType(row.name), row.found) << row.name;
    documents += row.found ? 1 : 0;
    EXPECT_EQ(Documents().size(), documents) << row.name;
  }
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Sort1", "Life1"}));
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AppTest, AboutAndPrintSetupRunTheirModalDialogs) {
  ASSERT_TRUE(Start());
  std::vector<platform::ModalRequest> asked;
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    asked.push_back(request);
    answer.result = IDOK;
    return true;
  });
  Command(ID_APP_ABOUT);
  Command(ID_FILE_PRINT_SETUP);
  // Both dialogs must have asked, in the order of the commands, before the entries are read by
  // index.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].kind, Kind::kDialog);
  EXPECT_EQ(asked[0].templateId, IDD_ABOUTBOX);
  EXPECT_EQ(asked[0].title, "About Kestrune");
  EXPECT_EQ(asked[1].kind, Kind::kPrintSetup);
  EXPECT_TRUE(Documents().empty());
}

}  // namespace
}  // namespace app_test
