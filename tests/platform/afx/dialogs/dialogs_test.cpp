// The colour and file dialogs as the program sees them through the modal seam.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/afx/app/winapp.h"
#include "platform/afx/dialogs/color_dialog.h"
#include "platform/afx/dialogs/file_dialog.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "support/modal_recorder.h"

namespace {

// Answers every modal request with a copy of next, taken when the dialog asks. A test can
// therefore change next between two dialogs and use the same fixture for both.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    m_modals.answer = [this](const platform::ModalRequest&, platform::ModalAnswer& reply) { reply = next; };
  }

  testing_support::ModalRecorder m_modals;
  // Bound to the recorder's own list, so it must be declared after m_modals.
  std::vector<platform::ModalRequest>& requests = m_modals.requests;
  platform::ModalAnswer next;  // the answer to every dialog
};

// Black is 0, which also stands for "no initial colour": the flag CC_RGBINIT stays clear, while
// the request still carries 0.
TEST_F(Dialogs, TheColourDialogStartsFromTheInitialColourOnlyWhenItIsNotBlack) {
  struct Case {
    COLORREF initial;
    COLORREF offered;
  } cases[] = {{0x00500AFF, 0x00500AFF}, {0, 0}};
  for (const Case& c : cases) {
    // The recorder keeps adding to the list, so the count of one below holds only if each case
    // starts empty.
    requests.clear();
    CColorDialog dialog(c.initial, CC_FULLOPEN);
    dialog.DoModal();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, platform::ModalRequest::Kind::kColor);
    EXPECT_EQ(requests[0].color, c.offered);
    EXPECT_EQ(bool(dialog.m_cc.Flags & CC_RGBINIT), c.initial != 0);
  }
}

TEST_F(Dialogs, TheColourDialogGivesTheChosenColourOnOkOnly) {
  next.result = IDOK;
  next.color = 0x00123456;
  CColorDialog chosen(0x00500AFF, CC_FULLOPEN);
  EXPECT_EQ(chosen.DoModal(), IDOK);
  EXPECT_EQ(chosen.GetColor(), 0x00123456u);

  // next.color still holds 0x00123456 here, so getting the initial colour back shows that a
  // cancelled answer's colour is ignored.
  next.result = IDCANCEL;
  CColorDialog cancelled(0x00500AFF, CC_FULLOPEN);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetColor(), 0x00500AFFu);
}

TEST_F(Dialogs, CustomColoursAreSharedByEveryColourDialogForTheWholeRun) {
  CColorDialog first, second;
  EXPECT_EQ(first.m_cc.lpCustColors, CColorDialog::GetSavedCustomColors());
  EXPECT_EQ(second.m_cc.lpCustColors, first.m_cc.lpCustColors);
  // The array lives as long as the process, so the last of its sixteen slots is put back at the
  // end to keep the change from other tests.
  const COLORREF kept = first.m_cc.lpCustColors[15];
  first.m_cc.lpCustColors[15] = 0x00010203;
  EXPECT_EQ(CColorDialog().m_cc.lpCustColors[15], 0x00010203u);
  first.m_cc.lpCustColors[15] = kept;
}

// Only saving adds the extension: "/tmp/board" becomes "/tmp/board.lif", but stays as it is when
// opening, and ".txt" is kept. The relative "rel/../board" is joined to the current folder and
// loses its "rel/..".
TEST_F(Dialogs, ASavedNameWithoutAnExtensionGetsTheDefaultOneAndBecomesAFullPath) {
  struct Case {
    BOOL open;
    const char* answered;
    std::string expected;
  } cases[] = {
      {FALSE, "/tmp/board", "/tmp/board.lif"},
      {FALSE, "/tmp/board.txt", "/tmp/board.txt"},
      {TRUE, "/tmp/board", "/tmp/board"},
      {FALSE, "rel/../board", (std::filesystem::current_path() / "board.lif").string()},
  };
  for (const Case& c : cases) {
    requests.clear();
    next.result = IDOK;
    next.path = c.answered;
    // The filter holds pairs of description and pattern split by '|' and ended by "||"; the
    // request lists only the descriptions.
    CFileDialog dialog(c.open, "lif", "Life1.lif", OFN_HIDEREADONLY, "Life Files (*.lif)|*.lif|All Files (*.*)|*.*||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), c.expected) << c.answered;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind,
              c.open ? platform::ModalRequest::Kind::kOpenFile : platform::ModalRequest::Kind::kSaveFile);
    EXPECT_EQ(requests[0].entries, (std::vector<CString>{"Life Files (*.lif)", "All Files (*.*)"}));
    EXPECT_EQ(requests[0].fileName, "Life1.lif");
  }
  next.result = IDCANCEL;
  // next.path still holds the last case's answer, so the empty path comes from the cancel.
  CFileDialog cancelled(TRUE);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetPathName(), "");
}

TEST_F(Dialogs, PrintSetupRunsThePrintSetupDialog) {
  CWinApp app("Kestrune");
  app.OnFilePrintSetup();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, platform::ModalRequest::Kind::kPrintSetup);
}

}  // namespace
