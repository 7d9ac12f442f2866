// The menu bar from the keyboard: F10 and a lone Alt enter it, and an item reached there shows
// the highlight whether it is enabled or not.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "platform/afx/frames/frame_testing.h"
#include "support/event_loop.h"

namespace app_test {
namespace {

TEST_F(AppTest, F10AndALoneAltEnterTheMenuBar) {
  ASSERT_TRUE(Start());
  for (const char* key : {"F10", "Alt", "F10"}) {
    EXPECT_TRUE(platform::PressMenuBarKeyForTesting(MainFrame(), key)) << key;
    platform::LeaveMenuBarForTesting(MainFrame());
    testing_support::DrainEvents();
  }
}

TEST_F(AppTest, AnItemReachedInAMenuShowsTheHighlightEnabledOrNot) {
  ASSERT_TRUE(Start());
  const struct Row {
    UINT reached;  // the item the pointer or the keys bring the highlight to
    UINT looked;   // the item looked at
    bool lit;
  } rows[] = {
      {ID_FILE_PRINT_SETUP, ID_FILE_PRINT_SETUP, true},  // enabled
      {ID_EDIT_UNDO, ID_EDIT_UNDO, true},                // never enabled
      {ID_FILE_SAVE, ID_FILE_SAVE, true},                // disabled without a document
      {ID_EDIT_UNDO, ID_EDIT_CUT, false},                // another item of the popup
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reached);
    ASSERT_TRUE(platform::HighlightMenuItemForTesting(MainFrame(), row.reached));
    testing_support::DrainEvents();
    EXPECT_EQ(platform::MenuItemShowsHighlightForTesting(MainFrame(), row.looked), row.lit);
    platform::CloseMenusForTesting(MainFrame());
  }
}

}  // namespace
}  // namespace app_test
