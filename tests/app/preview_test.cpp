// Print preview in the main frame: its bar as the user reads it, the status bar, the bars it puts
// away, and the choice of one or two pages kept in the settings from one run to the next.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_fixture.h"
#include "platform/afx/bars/control_bar_testing.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/afx/print/print_preview.h"
#include "platform/afx/print/print_testing.h"
#include "platform/afx/resources/standard_strings.h"
#include "support/event_loop.h"

namespace app_test {
namespace {

// Every helper works on the main frame or on files under m_config. Those that ask the frame need a
// successful Start() first.
class PreviewTest : public AppTest {
 protected:
  platform::PrintPreviewState Preview() { return platform::PrintPreviewForTesting(MainFrame()); }
  // The drain lets the preview finish reacting before a test reads its state. A failed ASSERT here
  // leaves only Click, so the calling test still runs on.
  void Click(UINT id) {
    ASSERT_TRUE(platform::ClickPreviewButtonForTesting(MainFrame(), id));
    testing_support::DrainEvents();
  }
  CString Message() { return platform::StatusBarPaneTextForTesting(&MainFrame()->m_wndStatusBar, 0); }
  // Reads the ini file with a QSettings of its own rather than asking the application, so it shows
  // what really reached the disk. A missing key gives an empty string, which matches neither "1"
  // nor "2". The tests call it after Shutdown().
  std::string SavedPreviewPages() {
    const std::filesystem::path file = m_config.path() / "Local AppWizard-Generated Applications" / "Kestrune.conf";
    QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    return settings.value("Settings/PreviewPages").toString().toStdString();
  }
};

TEST_F(PreviewTest, TheBarReadsAsThePlatformsAndTheStatusBarTellsThePage) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  ASSERT_TRUE(MainFrame()->m_wndToolBar.IsVisible());
  Command(ID_FILE_PRINT_PREVIEW);
  platform::PrintPreviewState state = Preview();
  ASSERT_TRUE(state.shown);
  std::vector<std::string> texts;
  for (const platform::PreviewButtonState& button : state.buttons) texts.push_back(button.text.str());
  // The order counts as well as the words: the tests find the page-count button as buttons[3]. Its
  // label names what a click would change to, so "&Two Page" means one page is showing.
  EXPECT_EQ(texts, (std::vector<std::string>{"&Print...", "&Next Page", "Pre&v Page", "&Two Page", "Zoom &In",
                                             "Zoom &Out", "&Close"}));
  EXPECT_EQ(state.buttons.back().tip, "Cancel Preview");
  EXPECT_FALSE(MainFrame()->m_wndToolBar.IsVisible()) << "the toolbar is put away";
  EXPECT_TRUE(MainFrame()->m_wndStatusBar.IsVisible());
  EXPECT_FALSE(state.menuBarShown);
  EXPECT_EQ(Message(), "Page 1");

  ASSERT_TRUE(platform::PointAtPreviewButtonForTesting(MainFrame(), AFX_ID_PREVIEW_CLOSE));
  EXPECT_EQ(Message(), "Close print preview mode");
  // Id 0 stands for no button, so the prompt gives way to the page text again.
  ASSERT_TRUE(platform::PointAtPreviewButtonForTesting(MainFrame(), 0));
  EXPECT_EQ(Message(), "Page 1");

  Click(AFX_ID_PREVIEW_NUMPAGE);
  EXPECT_EQ(Preview().buttons[3].text, "&One Page");
  EXPECT_EQ(Message(), "Page 1") << "the job has one page: the second place stays empty";

  Click(AFX_ID_PREVIEW_CLOSE);
  // The state can still be read once the preview has gone; the check on the menu bar below relies
  // on that.
  EXPECT_FALSE(Preview().shown);
  EXPECT_TRUE(MainFrame()->m_wndToolBar.IsVisible());
  EXPECT_TRUE(Preview().menuBarShown);
  EXPECT_EQ(Message(), "Ready");
  EXPECT_TRUE(m_boxes.empty());
  EXPECT_TRUE(m_unexpectedModals.empty());
}

// Goes round the setting twice: the first run switches from one page to two and saves "2", the
// second starts at two, switches back and saves "1".
TEST_F(PreviewTest, OneOrTwoPagesIsKeptInTheSettingsForTheNextRun) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_SORT);
  Command(ID_FILE_PRINT_PREVIEW);
  Click(AFX_ID_PREVIEW_NUMPAGE);
  Click(AFX_ID_PREVIEW_CLOSE);
  Shutdown();
  EXPECT_EQ(SavedPreviewPages(), "2");

  // A fresh application object over the same m_config, so the page count reaches the second run
  // through the saved settings.
  m_app = std::make_unique<CKestruneApp>();
  ASSERT_TRUE(Start());
  EXPECT_EQ(m_app->m_nNumPreviewPages, 2u);
  Command(ID_OPEN_SORT);
  Command(ID_FILE_PRINT_PREVIEW);
  EXPECT_EQ(Preview().pages.size(), 2u);
  EXPECT_EQ(Preview().buttons[3].text, "&One Page");
  Click(AFX_ID_PREVIEW_NUMPAGE);
  // The close box ends the preview, not the program.
  MainFrame()->SendMessage(WM_CLOSE);
  // The frame is used again on the next lines, so a closed program must stop the test here.
  ASSERT_NE(MainFrame(), nullptr);
  EXPECT_FALSE(Preview().shown);
  EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
  Shutdown();
  EXPECT_EQ(SavedPreviewPages(), "1");
}

// Closing the preview returns to the document window it started from, active as before, so the
// next preview shows that document again, whichever way the preview ends.
TEST_F(PreviewTest, ClosingReturnsToTheWindowItStartedFrom) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_SORT);
  testing_support::DrainEvents();
  const std::vector<CMDIChildWnd*> children = [&] {
    std::vector<CMDIChildWnd*> found;
    for (CKestruneDoc* doc : Documents()) found.push_back(static_cast<CMDIChildWnd*>(ViewOf(doc)->GetParentFrame()));
    return found;
  }();
  ASSERT_EQ(children.size(), 3u);
  const struct Row {
    const char* how;
    std::function<void()> end;
  } rows[] = {
      {"the Close button", [&] { Click(AFX_ID_PREVIEW_CLOSE); }},
      {"Escape",
       [&] {
         ASSERT_TRUE(platform::PressPreviewKeyForTesting(MainFrame(), "Escape"));
         testing_support::DrainEvents();
       }},
      {"the frame's close box", [&] { MainFrame()->SendMessage(WM_CLOSE); }},
  };
  // Three windows times three ways of ending give nine rounds, each opening the preview twice.
  for (CMDIChildWnd* start : {children[1], children[0], children[2]}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.how) + " from " + start->GetActiveDocument()->GetTitle().str());
      MainFrame()->MDIActivate(start);
      testing_support::DrainEvents();
      ASSERT_EQ(MainFrame()->MDIGetActive(), start);
      Command(ID_FILE_PRINT_PREVIEW);
      ASSERT_TRUE(Preview().shown);
      row.end();
      // The WM_CLOSE row does not drain events itself, so this is done for all rows before the
      // state is read.
      testing_support::DrainEvents();
      ASSERT_FALSE(Preview().shown);
      EXPECT_EQ(MainFrame()->MDIGetActive(), start);
      // MDIGetActive gives the frame's own record; this asks which child is displayed as active.
      // Both have to name the starting window.
      EXPECT_EQ(platform::MdiChildShownActiveForTesting(MainFrame()), start->m_hWnd) << "its title bar is not active";
      // The next preview previews the same document.
      Command(ID_FILE_PRINT_PREVIEW);
      ASSERT_TRUE(Preview().shown);
      EXPECT_EQ(MainFrame()->GetPrintPreview()->GetPrintView(), start->GetActiveView());
      // The next round activates another window and expects to start with no preview open.
      Click(AFX_ID_PREVIEW_CLOSE);
    }
  }
}

}  // namespace
}  // namespace app_test
