// Two windows on one document: a change made in one shows in the other wherever the other comes
// into view, even when the change was made while it was covered.
#include <gtest/gtest.h>

#include <algorithm>

#include "app_fixture.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"
#include "support/event_loop.h"

namespace app_test {
namespace {

// The document's Life cells as the window shows them (0x00RRGGBB of the default cell colour).
int CellPixels(HWND hWnd) {
  const platform::Bitmap* shown = platform::ShownPixels(hWnd);
  return shown ? int(std::count(shown->pixels.begin(), shown->pixels.end(), 0x000AFF50u)) : -1;
}

TEST_F(AppTest, ASecondViewShowsTheDocumentAsItIsWhereItIsUncovered) {
  ASSERT_TRUE(Start());
  const struct Row {
    const char* how;  // how much of the first window the second one covers
    int offset;       // the second window's place relative to the first
  } rows[] = {{"partly", 40}, {"wholly", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    Command(ID_OPEN_LIFE);
    CKestruneDoc* doc = Documents().back();
    CMDIChildWnd* first = MainFrame()->MDIGetActive();
    Command(ID_WINDOW_NEW);
    CMDIChildWnd* second = MainFrame()->MDIGetActive();
    ASSERT_NE(first, second);
    platform::MoveWindowFrameForTesting(first->m_hWnd, 0, 0);
    platform::ResizeWindowFrameForTesting(first->m_hWnd, 300, 250);
    platform::MoveWindowFrameForTesting(second->m_hWnd, row.offset, row.offset);
    platform::ResizeWindowFrameForTesting(second->m_hWnd, 320, 270);
    testing_support::DrainEvents();
    HWND firstView = first->GetActiveView()->m_hWnd;
    ASSERT_GT(CellPixels(firstView), 0) << "the random cells are not shown";

    Command(ID_CLEAR_ALL);  // in the second window, the active one
    testing_support::DrainEvents();
    ASSERT_TRUE(std::all_of(std::begin(doc->m_cells), std::end(doc->m_cells), [](auto cell) { return cell == 0; }));
    platform::MoveWindowFrameForTesting(second->m_hWnd, 400, 300);
    testing_support::DrainEvents();
    EXPECT_EQ(CellPixels(firstView), 0) << "the uncovered part shows the cells cleared meanwhile";
    doc->OnCloseDocument();
    testing_support::DrainEvents();
  }
}

}  // namespace
}  // namespace app_test
