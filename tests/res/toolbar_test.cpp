/*
 * Pins the toolbar template registered under IDR_LIFETYPE: the order of its entries, its image and
 * button sizes, and the mapping from entry index to image index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/resources/resources.h"
#include "res/resource.h"

namespace {

TEST(ToolBar, LayoutOfEighteenEntries) {
  const platform::ToolBarTemplate* bar = platform::FindToolBar(IDR_LIFETYPE);
  ASSERT_NE(bar, nullptr);
  const std::vector<UINT> expected = {
      ID_FILE_NEW,  ID_FILE_OPEN,   ID_FILE_SAVE, ID_SEPARATOR,  ID_OPEN_LIFE, ID_OPEN_SORT,
      ID_SEPARATOR, ID_RANDOM_INIT, ID_START,     ID_STOP,       ID_CLEAR_ALL, ID_SHOW_GRID,
      ID_SEPARATOR, ID_SLOW_DOWN,   ID_SPEED_UP,  ID_CELL_COLOR, ID_SEPARATOR, ID_APP_ABOUT,
  };
  EXPECT_EQ(bar->items, expected);
  EXPECT_EQ(bar->version, 1);
  EXPECT_EQ(bar->imageWidth, 24);
  EXPECT_EQ(bar->imageHeight, 24);
  EXPECT_EQ(bar->ButtonSize().cx, 31);
  EXPECT_EQ(bar->ButtonSize().cy, 31);
}

// Separators take up an entry but no image, so an entry's image is its index less the separators
// before it: entry 8 follows two and gets 6, entry 17 follows four and gets 13. Past the end the
// answer is -1.
TEST(ToolBar, ButtonsTakeTheImagesInOrder) {
  const platform::ToolBarTemplate& bar = *platform::FindToolBar(IDR_LIFETYPE);
  EXPECT_EQ(bar.ImageOf(0), 0);    // New
  EXPECT_EQ(bar.ImageOf(3), -1);   // separator
  EXPECT_EQ(bar.ImageOf(4), 3);    // Open Life
  EXPECT_EQ(bar.ImageOf(8), 6);    // Start
  EXPECT_EQ(bar.ImageOf(17), 13);  // About, the fourteenth image
  EXPECT_EQ(bar.ImageOf(18), -1);
}

}  // namespace
