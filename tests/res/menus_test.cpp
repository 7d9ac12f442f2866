/*
 * Checks the menu and accelerator resources as data, with no window or message loop. One test
 * holds the two menus equal, which lets the others read only IDR_LIFETYPE. The tests that look at
 * commands walk the nested popups through a shared recursive helper and compare what they find
 * with the accelerator table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/afx/resources/resources.h"
#include "res/resource.h"

namespace {

using platform::MenuItem;

// Walks depth first in menu order. A popup is entered but not itself passed to `visit`, and
// separators are skipped, so callbacks see only items that carry a command.
void ForEachCommand(const std::vector<MenuItem>& items, const std::function<void(const MenuItem&)>& visit) {
  for (const MenuItem& item : items) {
    if (item.IsPopup())
      ForEachCommand(item.items, visit);
    else if (!item.IsSeparator())
      visit(item);
  }
}

TEST(Menus, LifeAndSortMenusAreTheSame) {
  const platform::MenuTemplate* life = platform::FindMenu(IDR_LIFETYPE);
  const platform::MenuTemplate* sort = platform::FindMenu(IDR_SORTTYPE);
  ASSERT_NE(life, nullptr);
  ASSERT_NE(sort, nullptr);
  EXPECT_EQ(*life, *sort);
  std::string bar;
  for (const MenuItem& popup : life->popups) bar += popup.text + "|";
  EXPECT_EQ(bar, "&File|&Edit|&View|&Window|&Help|");
}

TEST(Menus, FileMenuInOrder) {
  const std::vector<MenuItem>& file = platform::FindMenu(IDR_LIFETYPE)->popups.at(0).items;
  const struct {
    const char* text;
    UINT id;
    UINT flags;
  } expected[] = {
      {"&New\tCtrl+N", ID_FILE_NEW, MF_STRING},
      {"&Open...\tCtrl+O", ID_FILE_OPEN, MF_STRING},
      {"&Close", ID_FILE_CLOSE, MF_STRING},
      {"&Save\tCtrl+S", ID_FILE_SAVE, MF_STRING},
      {"Save &As...", ID_FILE_SAVE_AS, MF_STRING},
      {"", 0, MF_SEPARATOR},
      {"&Print...\tCtrl+P", ID_FILE_PRINT, MF_STRING},
      {"Print Pre&view", ID_FILE_PRINT_PREVIEW, MF_STRING},
      {"P&rint Setup...", ID_FILE_PRINT_SETUP, MF_STRING},
      {"", 0, MF_SEPARATOR},
      {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
      {"", 0, MF_SEPARATOR},
      {"E&xit", ID_APP_EXIT, MF_STRING},
  };
  // The loop runs to the menu's size and indexes `expected` with it, so unequal sizes must stop
  // here.
  ASSERT_EQ(file.size(), std::size(expected));
  for (std::size_t i = 0; i < file.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(file[i].text, expected[i].text);
    EXPECT_EQ(file[i].id, expected[i].id);
    EXPECT_EQ(file[i].flags, expected[i].flags);
  }
}

// The shortcut shown beside an item is one that the accelerator table really has.
TEST(Menus, ShownShortcutsAreAccelerators) {
  const platform::AcceleratorTable* keys = platform::FindAccelerators(IDR_LIFETYPE);
  ASSERT_NE(keys, nullptr);
  int shortcuts = 0;
  ForEachCommand(platform::FindMenu(IDR_LIFETYPE)->popups, [&](const MenuItem& item) {
    std::size_t tab = item.text.find('\t');
    if (tab == std::string::npos) return;
    ++shortcuts;
    // For "&New\tCtrl+N" the tab is at index 4, the shortcut is "Ctrl+N" and its character 5 is
    // 'N'. A capital letter's character code is also its virtual-key code, so it can be compared
    // with the table directly.
    std::string shortcut = item.text.substr(tab + 1);
    // A failed assertion returns from the lambda only; the walk goes on to the next item, and this
    // one is already counted.
    ASSERT_EQ(shortcut.size(), 6u) << shortcut;
    ASSERT_EQ(shortcut.substr(0, 5), "Ctrl+");
    ACCEL wanted{FVIRTKEY | FCONTROL, WORD(shortcut[5]), WORD(item.id)};
    EXPECT_NE(std::find(keys->begin(), keys->end(), wanted), keys->end()) << item.text;
  });
  // Without this count the test would pass if no item showed a shortcut. The File menu supplies
  // four of them.
  EXPECT_EQ(shortcuts, 8);
}

// The program's own commands are reached from the toolbar only.
TEST(Menus, NoMenuItemOrKeyReachesTheProgramsCommands) {
  ForEachCommand(platform::FindMenu(IDR_LIFETYPE)->popups, [](const MenuItem& item) {
    // Relies on the program's commands having ids within this range; both ends are included.
    EXPECT_FALSE(item.id >= ID_OPEN_LIFE && item.id <= ID_STOP) << item.text;
  });
  for (const ACCEL& key : *platform::FindAccelerators(IDR_LIFETYPE))
    EXPECT_FALSE(key.cmd >= ID_OPEN_LIFE && key.cmd <= ID_STOP) << key.cmd;
}

TEST(Accelerators, KeysBeyondTheControlLetters) {
  const platform::AcceleratorTable& keys = *platform::FindAccelerators(IDR_LIFETYPE);
  // The eight shortcuts shown in the menus and the six keys below make 14, so a key added to the
  // table fails here until it is accounted for.
  EXPECT_EQ(keys.size(), 14u);
  const ACCEL others[] = {
      {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
      {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
      {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
      {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
      {FVIRTKEY, VK_F6, ID_NEXT_PANE},
      {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
  };
  for (const ACCEL& key : others) EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key.cmd;
}

}  // namespace
