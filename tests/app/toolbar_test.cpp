// The main frame's toolbar and status bar as the user meets them: the buttons at start, the five
// calculation buttons following the live documents, tooltips and prompts, the commands that no
// menu or key reaches, the Edit items, the caption and the View toggles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "platform/afx/bars/control_bar_testing.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/resources/resources.h"
#include "platform/win32/sys_colors.h"

namespace app_test {
namespace {

using Messages = std::vector<std::pair<UINT, bool>>;  // TB_HIDEBUTTON: id, hide

// Records each hide or show message sent to a toolbar button, so tests can check the order of the
// messages as well as the final state of the bar.
class ToolBarTest : public AppTest {
 protected:
  void SetUp() override {
    // The observer goes in before any test calls Start(), so the messages sent during start-up are
    // recorded too.
    AppTest::SetUp();
    platform::SetToolBarMessageObserverForTesting(
        [this](HWND, UINT id, bool hide) { m_messages.emplace_back(id, hide); });
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so it must be removed before the fixture goes
    // away.
    platform::SetToolBarMessageObserverForTesting(nullptr);
    AppTest::TearDown();
  }
  std::vector<platform::ToolBarItemState> Items() {
    // Button states are brought up to date in idle processing, so one pass runs first; otherwise a
    // test could read the state from before its last command. Hidden buttons are part of the
    // result.
    m_app->OnIdle(0);
    return platform::ToolBarForTesting(&MainFrame()->m_wndToolBar);
  }
  // Separators are included, each as id 0.
  std::vector<UINT> ShownIds() {
    std::vector<UINT> ids;
    for (const auto& item : Items())
      if (!item.hidden) ids.push_back(item.id);
    return ids;
  }
  // The messages since the last call.
  Messages TakeMessages() { return std::exchange(m_messages, {}); }

  // Grows until TakeMessages empties it, so a check covers everything sent since the previous
  // take.
  Messages m_messages;
};

// A 0 is a separator. The two in a row near the end enclose the slower, faster and colour buttons,
// which are hidden at start.
constexpr UINT kAtStart[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_OPEN_LIFE, ID_OPEN_SORT, 0, ID_STOP, ID_CLEAR_ALL, ID_SHOW_GRID, 0,
    0,           ID_APP_ABOUT};
// The full bar: 14 buttons and 4 separators. Taking away the five calculation buttons leaves the
// nine shown at start.
constexpr UINT kAll[] = {ID_FILE_NEW,
                         ID_FILE_OPEN,
                         ID_FILE_SAVE,
                         0,
                         ID_OPEN_LIFE,
                         ID_OPEN_SORT,
                         0,
                         ID_RANDOM_INIT,
                         ID_START,
                         ID_STOP,
                         ID_CLEAR_ALL,
                         ID_SHOW_GRID,
                         0,
                         ID_SLOW_DOWN,
                         ID_SPEED_UP,
                         ID_CELL_COLOR,
                         0,
                         ID_APP_ABOUT};

TEST_F(ToolBarTest, AtStartNineButtonsShowInARowWithoutRoomForTheHiddenOnes) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(ShownIds(), std::vector<UINT>(std::begin(kAtStart), std::end(kAtStart)));
  const auto items = Items();
  ASSERT_EQ(items.size(), std::size(kAll));
  std::vector<std::pair<UINT, bool>> enabled;
  // Points into items, which stays unchanged throughout the loop. Hidden items are skipped before
  // it is set, so it is the last shown one.
  const platform::ToolBarItemState* previous = nullptr;
  LONG gap = -1;
  for (const auto& item : items) {
    if (item.hidden) continue;
    if (item.id != 0) {
      enabled.emplace_back(item.id, item.enabled);
      EXPECT_EQ(item.rect.right - item.rect.left, 31) << item.id;
      EXPECT_EQ(item.rect.bottom - item.rect.top, 31) << item.id;
    }
    if (previous) {
      // Every shown item follows the one before it at the same spacing, the hidden ones leaving no hole.
      if (gap < 0) gap = item.rect.left - previous->rect.right;
      EXPECT_EQ(item.rect.left - previous->rect.right, gap) << "before " << item.id;
      // A button is 31 wide, so a gap of that size or more could be the place of a hidden one.
      EXPECT_LT(gap, 31);
    }
    previous = &item;
  }
  // With no document open, Save, Stop, Clear and Grid are visible but disabled.
  EXPECT_EQ(enabled, (std::vector<std::pair<UINT, bool>>{{ID_FILE_NEW, true},
                                                         {ID_FILE_OPEN, true},
                                                         {ID_FILE_SAVE, false},
                                                         {ID_OPEN_LIFE, true},
                                                         {ID_OPEN_SORT, true},
                                                         {ID_STOP, false},
                                                         {ID_CLEAR_ALL, false},
                                                         {ID_SHOW_GRID, false},
                                                         {ID_APP_ABOUT, true}}));
}

// The order of the messages differs between start-up, the first document opening and the last one
// closing, so each of the three lists is spelled out.
TEST_F(ToolBarTest, CalculationButtonsFollowTheLiveDocumentsInTheirMessageOrder) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(
      TakeMessages(),
      (Messages{
          {ID_RANDOM_INIT, true}, {ID_START, true}, {ID_SPEED_UP, true}, {ID_SLOW_DOWN, true}, {ID_CELL_COLOR, true}}));
  Command(ID_OPEN_LIFE);
  EXPECT_EQ(TakeMessages(), (Messages{{ID_SPEED_UP, false},
                                      {ID_SLOW_DOWN, false},
                                      {ID_CELL_COLOR, false},
                                      {ID_START, false},
                                      {ID_RANDOM_INIT, false}}));
  EXPECT_EQ(ShownIds(), std::vector<UINT>(std::begin(kAll), std::end(kAll)));
  Command(ID_OPEN_SORT);
  ASSERT_EQ(Documents().size(), 2u);
  Documents()[0]->OnCloseDocument();
  EXPECT_EQ(TakeMessages(), Messages{}) << "a second document and closing one of two change nothing";
  // The remaining document has moved up to index 0, so the same expression now closes the last
  // one, and only then are the five buttons hidden again.
  Documents()[0]->OnCloseDocument();
  EXPECT_EQ(
      TakeMessages(),
      (Messages{
          {ID_START, true}, {ID_RANDOM_INIT, true}, {ID_SPEED_UP, true}, {ID_SLOW_DOWN, true}, {ID_CELL_COLOR, true}}));
  EXPECT_EQ(ShownIds(), std::vector<UINT>(std::begin(kAtStart), std::end(kAtStart)));
}

TEST_F(ToolBarTest, ShowHideGridHasItsTooltipWithTheLeadingSpaceAndItsPromptUnderThePointer) {
  ASSERT_TRUE(Start());
  CToolBar* bar = &MainFrame()->m_wndToolBar;
  for (const auto& item : Items()) {
    if (item.id == ID_SHOW_GRID) {
      // The tooltip begins with a space, while the status bar prompt checked below does not.
      EXPECT_EQ(item.toolTip, " Show/Hide Grid");
    }
  }
  EXPECT_EQ(platform::StatusBarPaneTextForTesting(&MainFrame()->m_wndStatusBar, 0), "Ready");
  ASSERT_TRUE(platform::PointAtToolBarButtonForTesting(bar, ID_SHOW_GRID));
  EXPECT_EQ(platform::StatusBarPaneTextForTesting(&MainFrame()->m_wndStatusBar, 0), "Show/Hide Grid");
  // Id 0 takes the pointer off the buttons, and the idle message has to come back.
  platform::PointAtToolBarButtonForTesting(bar, 0);
  EXPECT_EQ(platform::StatusBarPaneTextForTesting(&MainFrame()->m_wndStatusBar, 0), "Ready");
}

TEST_F(ToolBarTest, StatusBarHasTheMessagePaneAndTheThreeKeyIndicators) {
  ASSERT_TRUE(Start());
  CStatusBar& bar = MainFrame()->m_wndStatusBar;
  // The frame must find its bars by their standard ids, and they must be the very objects held as
  // its members.
  EXPECT_EQ(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR), &bar);
  EXPECT_EQ(MainFrame()->GetControlBar(AFX_IDW_TOOLBAR), &MainFrame()->m_wndToolBar);
  std::vector<std::pair<UINT, std::string>> panes;
  panes.reserve(std::size_t(bar.GetCount()));
  for (int i = 0; i < bar.GetCount(); ++i)
    panes.emplace_back(bar.GetItemID(i), platform::StatusBarPaneTextForTesting(&bar, i).str());
  EXPECT_EQ(panes, (std::vector<std::pair<UINT, std::string>>{{ID_SEPARATOR, "Ready"},
                                                              {ID_INDICATOR_CAPS, "CAP"},
                                                              {ID_INDICATOR_NUM, "NUM"},
                                                              {ID_INDICATOR_SCRL, "SCRL"}}));
}

TEST_F(ToolBarTest, ButtonImagesStandOnTheButtonFaceInTheirOrder) {
  ASSERT_TRUE(Start());
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // A COLORREF keeps red in the lowest byte, while the bitmap's pixels keep it in the highest of
  // the three, so the channels are put together anew. RGB(1, 2, 3) is 0x030201 as a COLORREF and
  // becomes 0x010203 here.
  const std::uint32_t faceRgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  // Judges by range, not by an exact shade: 0x00C000 passes, since its green is above 0x80 and its
  // red and blue are below. Yellow needs red and green both above 0xC0 and blue below 0x60, as in
  // 0xFFFF00.
  auto isGreen = [](std::uint32_t p) { return ((p >> 8) & 0xFF) > 0x80 && (p >> 16) < 0x80 && (p & 0xFF) < 0x80; };
  auto isYellow = [](std::uint32_t p) { return (p >> 16) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) < 0x60; };
  struct Case {
    UINT id;
    // A lambda without captures converts to a plain function pointer; the unary plus in the rows
    // forces that conversion.
    bool (*colour)(std::uint32_t);
  } cases[] = {{ID_START, +isGreen}, {ID_STOP, +isYellow}};
  for (const Case& c : cases) {
    const platform::Bitmap image = platform::ToolBarButtonImageForTesting(&MainFrame()->m_wndToolBar, c.id);
    // Checked before the pixels are read: the centre sample at 12 relies on a width of 24.
    ASSERT_EQ(image.width, 24) << c.id;
    EXPECT_EQ(image.At(0, 0), faceRgb) << c.id << ": the light grey background takes the button face";
    EXPECT_TRUE(c.colour(image.At(12, 12))) << c.id << std::hex << " centre " << image.At(12, 12);
  }
}

// Goes by the numeric range, both ends included. A command given an id outside it would go
// unnoticed by the menu and key checks.
bool IsProgramCommand(UINT id) { return id >= ID_OPEN_LIFE && id <= ID_STOP; }

// Appends to ids through all levels of submenus. An item with id 0 is left out itself, but its
// submenu is still searched.
void CollectIds(const std::vector<platform::MenuItemState>& items, std::vector<UINT>& ids) {
  for (const auto& item : items) {
    if (item.id) ids.push_back(item.id);
    CollectIds(item.items, ids);
  }
}

TEST_F(ToolBarTest, NoMenuItemAndNoKeyReachesTheProgramsOwnCommands) {
  ASSERT_TRUE(Start());
  for (UINT id : {IDR_LIFETYPE, IDR_SORTTYPE}) {
    const platform::AcceleratorTable* keys = platform::FindAccelerators(id);
    // A type without an accelerator table has no keys that could reach a command.
    if (!keys) continue;
    for (const ACCEL& key : *keys) EXPECT_FALSE(IsProgramCommand(key.cmd)) << "key for " << key.cmd;
  }
  // The menu is looked at without a document first and then with one, as an active document window
  // can bring its own menu bar.
  for (bool withDocument : {false, true}) {
    if (withDocument) Command(ID_OPEN_LIFE);
    m_app->OnIdle(0);
    std::vector<UINT> ids;
    CollectIds(platform::MenuBarForTesting(MainFrame()), ids);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(ids.empty());
    for (UINT id : ids) EXPECT_FALSE(IsProgramCommand(id)) << "menu item " << id;
  }
}

TEST_F(ToolBarTest, EditItemsAndTheirKeysNeverDoAnything) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  m_app->OnIdle(0);
  const auto bar = platform::MenuBarForTesting(MainFrame());
  int editItems = 0;
  for (const auto& popup : bar) {
    if (popup.text != "&Edit") continue;
    for (const auto& item : popup.items) {
      if (item.separator) continue;
      ++editItems;
      EXPECT_FALSE(item.enabled) << item.text.str();
    }
  }
  // Also proves that the Edit menu was found, since without it the loop would have checked
  // nothing.
  EXPECT_EQ(editItems, 4);
  // Each of undo, cut, copy and paste has two shortcuts here, such as Ctrl+Z and Alt+Backspace for
  // undo. None may be taken up by the frame.
  for (const char* keys :
       {"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "Shift+Ins"})
    EXPECT_FALSE(platform::PressKeysForTesting(MainFrame(), keys)) << keys;
}

// A screen reader reads each picture button as its tooltip.
TEST_F(ToolBarTest, EveryButtonReadsAsItsTooltip) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  const std::pair<UINT, const char*> names[] = {
      {ID_FILE_NEW, "Create a new document"},
      {ID_FILE_OPEN, "Open an existing document with suffix *.sor(Sort)  or *.lif(Conway's Game of Life)"},
      {ID_FILE_SAVE, "Save"},
      {ID_OPEN_LIFE, "Open Conway's Game of Life"},
      {ID_OPEN_SORT, "Open Sorting"},
      {ID_RANDOM_INIT, "Random initialization"},
      {ID_START, "Start calculation"},
      {ID_STOP, "Stop Calculation"},
      {ID_CLEAR_ALL, " clear all cells"},
      {ID_SHOW_GRID, " Show/Hide Grid"},
      {ID_SLOW_DOWN, "Slow down the calculation"},
      {ID_SPEED_UP, "Speed up the calculation"},
      {ID_CELL_COLOR, "Change color of cell"},
      {ID_APP_ABOUT, "About"},
  };
  std::vector<platform::ToolBarItemState> buttons;
  for (const platform::ToolBarItemState& item : Items())
    if (item.id != 0) buttons.push_back(item);
  // Without the four separators 14 buttons remain, one for each name. The sizes must agree before
  // both lists are read by the same index.
  ASSERT_EQ(buttons.size(), std::size(names));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(names[i].second);
    EXPECT_EQ(buttons[i].id, names[i].first);
    EXPECT_EQ(buttons[i].accessibleName, names[i].second);
    EXPECT_EQ(buttons[i].accessibleName, buttons[i].toolTip);
  }
}

TEST_F(ToolBarTest, CaptionIsEmptyWithoutADocumentAndTheWindowReadsAsTheApplication) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(platform::CaptionForTesting(MainFrame()), "");
  // With an empty caption a screen reader would have nothing to read, so the application's name
  // takes its place. Once a document fills the caption, both texts are the same.
  EXPECT_EQ(platform::AccessibleNameForTesting(MainFrame()), "Kestrune");
  Command(ID_OPEN_LIFE);
  m_app->OnIdle(0);
  EXPECT_EQ(platform::CaptionForTesting(MainFrame()), " - Life1");
  EXPECT_EQ(platform::AccessibleNameForTesting(MainFrame()), " - Life1");
}

TEST_F(ToolBarTest, ViewTogglesWorkWithADocumentActiveAndAreCheckedWhileTheBarShows) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);  // the child frame comes first on the route and must leave the toggles alone
  struct Case {
    UINT id;
    CControlBar* bar;
  } cases[] = {{ID_VIEW_TOOLBAR, &MainFrame()->m_wndToolBar}, {ID_VIEW_STATUS_BAR, &MainFrame()->m_wndStatusBar}};
  for (const Case& c : cases) {
    // Both bars are visible at start, so the first command hides the bar and the second brings it
    // back.
    for (bool shown : {false, true}) {
      Command(c.id);
      m_app->OnIdle(0);
      EXPECT_EQ(c.bar->IsVisible() != FALSE, shown) << c.id;
      // Kept in a local variable because found holds pointers into it.
      std::vector<platform::MenuItemState> bar = platform::MenuBarForTesting(MainFrame());
      std::vector<const platform::MenuItemState*> found;
      for (const auto& popup : bar)
        for (const auto& item : popup.items)
          if (item.id == c.id) found.push_back(&item);
      // Exactly one menu item may carry the command, and it must exist before found[0] is read.
      ASSERT_EQ(found.size(), 1u) << c.id;
      EXPECT_TRUE(found[0]->enabled);
      EXPECT_EQ(found[0]->checked, shown) << c.id;
    }
  }
}

}  // namespace
}  // namespace app_test
