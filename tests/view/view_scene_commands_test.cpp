/*
 * Sends the scene commands to a view and checks what each does to the document, to the view's
 * running flag and to the number of paints. The colour command is answered by a modal handler in
 * place of a real dialog. Check marks are read by a small CCmdUI subclass that sends its query
 * through the frame, first with the flags set by hand, then after real Start and Clear all
 * commands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc_support.h"
#include "platform/afx/dialogs/modal_seam_testing.h"
#include "platform/win32/pause_recorder.h"
#include "res/resource.h"

namespace view_test {
namespace {

using platform::ModalAnswer;
using platform::ModalRequest;

TEST_F(ViewTest, RandomInitializationRenewsValuesAndGridInEitherScene) {
  for (const char* title : {"Life1", "Sort1"}) {
    ViewHarness h(title);
    h.InitialUpdate();
    // Taken after the initial update, so a difference later can come only from the command.
    const Values values = ValuesOf(h.Doc());
    const std::vector<BYTE> cells = CellsOf(h.Doc());
    EXPECT_EQ(PaintsAfter([&] { Command(h, ID_RANDOM_INIT); }), 1) << title;
    EXPECT_NE(ValuesOf(h.Doc()), values) << title;
    EXPECT_FALSE(ChangedCells(cells, CellsOf(h.Doc())).empty()) << title;
  }
}

TEST_F(ViewTest, ClearAllKillsEveryCellAndSwitchesGenerationsOff) {
  ViewHarness h("Sort1");
  h.InitialUpdate();
  // Set by hand, with no worker started, so that the 0 expected below is a change made by the
  // command.
  h.View().m_bRunning = 1;
  EXPECT_EQ(PaintsAfter([&] { Command(h, ID_CLEAR_ALL); }), 1);
  EXPECT_EQ(h.View().m_bRunning, 0);
  // The comparison vector is value-initialised, so it stands for a grid of dead cells.
  EXPECT_TRUE(ChangedCells(CellsOf(h.Doc()), std::vector<BYTE>(CKestruneDoc::CELL_COUNT)).empty());
}

TEST_F(ViewTest, ShowGridFlipsTheDocumentsFlag) {
  ViewHarness h("Life1");
  h.InitialUpdate();
  for (BOOL expected : {1, 0, 1}) {
    EXPECT_EQ(PaintsAfter([&] { Command(h, ID_SHOW_GRID); }), 1);
    EXPECT_EQ(h.Doc().m_bShowGrid, expected);
  }
  h.Doc().m_bShowGrid = 7;  // any other value from a file counts as on
  Command(h, ID_SHOW_GRID);
  // The flip has to be a logical not: from 7, an xor with 1 would leave 6, and 1 minus the flag
  // would leave -6.
  EXPECT_EQ(h.Doc().m_bShowGrid, 0);
}

// The dialog starts from the bar colour, also in a Life view; a chosen colour becomes both, a
// cancelled dialog changes nothing, and the view is repainted either way.
TEST_F(ViewTest, CellColorDialogSetsBothColoursOnlyWhenConfirmed) {
  // Three different colours, so a mix-up of bar, cell and chosen colour shows in the checks.
  constexpr COLORREF kBars = 0x00112233, kCells = 0x00445566, kChosen = 0x00778899;
  for (int result : {int(IDOK), int(IDCANCEL)}) {
    ViewHarness h("Life1");
    h.Doc().m_crSortColor = kBars;
    h.Doc().m_crLifeColor = kCells;
    h.InitialUpdate();
    std::vector<ModalRequest> requests;
    platform::SetModalHandlerForTesting([&](const ModalRequest& request, ModalAnswer& answer) {
      requests.push_back(request);
      answer.result = result;
      // Filled in for a cancel too, so a command that ignored the result would be caught storing
      // it.
      answer.color = kChosen;
      return true;
    });
    const int paints = PaintsAfter([&] { Command(h, ID_CELL_COLOR); });
    platform::SetModalHandlerForTesting(nullptr);

    // An assertion that ends the test, since the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, ModalRequest::Kind::kColor);
    EXPECT_EQ(requests[0].color, kBars);
    EXPECT_EQ(h.Doc().m_crSortColor, result == IDOK ? kChosen : kBars) << result;
    EXPECT_EQ(h.Doc().m_crLifeColor, result == IDOK ? kChosen : kCells) << result;
    EXPECT_EQ(paints, 1) << result;
  }
}

// Records what the update handler sets; -1 for a check never set.
class CheckCmdUI : public CCmdUI {
 public:
  explicit CheckCmdUI(UINT id) { m_nID = id; }
  void SetCheck(int nCheck) override { check = nCheck; }
  // Notes the call whatever its argument, so even Enable(FALSE) counts, then lets the base class
  // do its part.
  void Enable(BOOL bOn) override {
    enabled = true;
    CCmdUI::Enable(bOn);
  }
  int check = -1;
  bool enabled = false;
};

// As the toolbar asks at idle time: through the frame's route to its active view.
TEST_F(ViewTest, UpdateHandlerChecksStartStopAndShowGridAndEnablesNothing) {
  const struct Row {
    int running;
    BOOL showGrid;
    // The check expected for each command. A grid flag of 5 must still give a check of 1, not 5.
    int start, stop, grid;
  } rows[] = {{0, 0, 0, 1, 0}, {1, 0, 1, 0, 0}, {0, 1, 0, 1, 1}, {1, 5, 1, 0, 1}};
  ViewHarness h("Life1");
  h.InitialUpdate();
  for (const Row& row : rows) {
    h.View().m_bRunning = row.running;
    h.Doc().m_bShowGrid = row.showGrid;
    const std::pair<UINT, int> expected[] = {{ID_START, row.start}, {ID_STOP, row.stop}, {ID_SHOW_GRID, row.grid}};
    for (const auto& [id, check] : expected) {
      // A new object for each query, so a check left by the previous command cannot pass for this
      // one's.
      CheckCmdUI ui(id);
      EXPECT_TRUE(ui.DoUpdate(&h.Frame(), FALSE)) << id;
      EXPECT_EQ(ui.check, check) << id << " running " << row.running << " grid " << row.showGrid;
      EXPECT_FALSE(ui.enabled) << id;
    }
  }
}

TEST_F(ViewTest, ChecksFollowStartAndClearAll) {
  // Declared before the harness and so destroyed after it: the recorder is still there while the
  // view and the worker begun by Start are ended.
  platform::PauseRecorder recorder;
  ViewHarness h("Life1");
  h.InitialUpdate();
  // Gives -1 if no handler set a check, which fails against both 0 and 1.
  auto checkOf = [&](UINT id) {
    CheckCmdUI ui(id);
    ui.DoUpdate(&h.Frame(), TRUE);
    return ui.check;
  };
  Command(h, ID_START);
  EXPECT_EQ(checkOf(ID_START), 1);
  EXPECT_EQ(checkOf(ID_STOP), 0);
  // Clear all switches the running flag off, so the check moves back to Stop without a Stop
  // command.
  Command(h, ID_CLEAR_ALL);
  EXPECT_EQ(checkOf(ID_START), 0);
  EXPECT_EQ(checkOf(ID_STOP), 1);
}

}  // namespace
}  // namespace view_test
