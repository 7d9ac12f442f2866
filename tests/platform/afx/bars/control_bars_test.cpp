// Toolbars and status bars in a frame: loading from the resource store, hiding buttons, the idle
// refresh along the command route, prompts and tooltips, the View toggles and docking.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/afx/app/winapp.h"
#include "platform/afx/bars/control_bar_testing.h"
#include "platform/afx/bars/status_bar.h"
#include "platform/afx/bars/tool_bar.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/resources/resources.h"
#include "platform/win32/key_state.h"
#include "platform/win32/sys_colors.h"
#include "platform/win32/window_testing.h"
#include "support/event_loop.h"
#include "support/test_backend.h"

namespace {

// One number ties things together: kFrameId keys the frame's string and its menu, and a command's
// id is shared by its button, menu item, handler and prompt string.
constexpr UINT kFrameId = 9310;
constexpr UINT kBarId = 9311;  // toolbar layout and bitmap
constexpr UINT kPlain = 9312;
constexpr UINT kChecked = 9313;
constexpr UINT kOrphan = 9314;  // no handler anywhere
constexpr UINT kLongPrompt = 9315;
constexpr UINT kSilent = 9316;  // neither a string nor a handler
constexpr int kImage = 4;

// Three 4 x 4 images side by side at 4 bits per pixel, each filled with one palette entry and
// with a red pixel at (1, 1): black, dark grey, light grey. Light grey's bottom row is white.
const std::vector<unsigned char>& BitmapFile() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<unsigned char> file = [] {
    // Entries are 0xRRGGBB. The images use 0 (black), 8 (dark grey), 7 (light grey), 15 (white)
    // and 9 (red).
    constexpr std::uint32_t kPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                            0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                            0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    constexpr int kWidth = 3 * kImage, kHeight = kImage, kRow = 8;  // 6 bytes of pixels, padded to 4
    std::vector<unsigned char> b;
    auto u16 = [&](unsigned v) {
      b.insert(b.end(), {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)});
    };
    // The low half goes first, and u16 writes the low byte first, which gives the little-endian
    // order a BMP file needs.
    auto u32 = [&](std::uint32_t v) {
      u16(v & 0xFFFF);
      u16(v >> 16);
    };
    b.insert(b.end(), {'B', 'M'});
    // The file header: a total size of 14 + 40 + 64 + 32 = 150 bytes, and the pixels start at 118,
    // after both headers and 16 palette entries of 4 bytes. The commas run the calls from left to
    // right, so the fields land in file order.
    u32(14 + 40 + 64 + kRow * kHeight), u32(0), u32(14 + 40 + 64);
    // The info header. Its height is positive, which in a BMP means that the rows are stored from
    // the bottom up, as the loop below writes them.
    u32(40), u32(kWidth), u32(kHeight), u16(1), u16(4), u32(0), u32(kRow * kHeight), u32(0), u32(0), u32(16), u32(0);
    // Red, 0xFF0000, comes out as the bytes 00 00 FF 00.
    for (std::uint32_t c : kPalette) u32(c);        // B, G, R, 0 read little-endian
    for (int row = kHeight - 1; row >= 0; --row) {  // bottom row first
      std::vector<unsigned> index(kWidth);
      for (int x = 0; x < kWidth; ++x) {
        const int image = x / kImage;
        // x / 4 picks the image: columns 0 to 3 are black, 4 to 7 dark grey, 8 to 11 light grey,
        // or white in the bottom row.
        index[std::size_t(x)] = image == 0 ? 0 : image == 1 ? 8 : row == kHeight - 1 ? 15 : 7;
        // Comes after the fill so that it replaces it: columns 1, 5 and 9 of row 1 turn red, one
        // pixel in each image.
        if (x % kImage == 1 && row == 1) index[std::size_t(x)] = 9;
      }
      // Two pixels share a byte, the left one in the high half. The width is even, so x + 1 stays
      // within the row.
      for (int x = 0; x < kWidth; x += 2)
        b.push_back(static_cast<unsigned char>(index[std::size_t(x)] << 4 | index[std::size_t(x) + 1]));
      // The 12 pixels take 6 bytes; two zero bytes fill the row to its 8.
      b.insert(b.end(), kRow - kWidth / 2, 0);
    }
    return b;
  }();
  return file;
}

// Each test's SetUp calls this, but the static makes the registration happen once in the whole
// run.
void RegisterResources() {
  static const bool once = [] {
    platform::RegisterString(kFrameId, "Bars");
    // The text before the newline is the status bar's prompt, the text after it the button's
    // tooltip.
    platform::RegisterString(kPlain, "Plain prompt\nPlain tip");
    // The blank after the newline is deliberate: the tooltip must keep it.
    platform::RegisterString(kChecked, "Checked prompt\n Checked tip");
    platform::RegisterString(kOrphan, "Orphan prompt\nOrphan tip");
    platform::RegisterString(kLongPrompt, std::string(400, 'W') + "\nLong");
    using platform::MenuItem;
    // kSilent has a menu item but neither a string nor a handler, so it tests the empty prompt.
    platform::RegisterMenu(
        kFrameId,
        {{MenuItem::Popup("&Bars", {MenuItem::Command("&Plain", kPlain), MenuItem::Command("&Orphan", kOrphan),
                                    MenuItem::Command("&Silent", kSilent)})}});
    // The separator uses up no image: the three images belong to kPlain, kChecked and kOrphan in
    // that order.
    platform::RegisterToolBar(kBarId, {1, kImage, kImage, {kPlain, ID_SEPARATOR, kChecked, kOrphan}});
    platform::RegisterPicture(platform::PictureKind::Bitmap, kBarId, BitmapFile());
    return true;
  }();
  (void)once;
}

// Pane 0, the separator, shows the messages; panes 1 to 3 are the lock indicators.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The frame under test. Its bars and switches are public so that the tests can reach them, and its
// message map decides which commands count as handled.
class CBarFrame : public CMDIFrameWnd {
 public:
  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;
  bool m_bChecked = false;
  // Read while the window is being created, so it must be set before LoadFrame; a later change has
  // no effect.
  bool m_bDock = true;

 protected:
  // The base class goes first, because the bars become children of a frame that is already set up.
  // Returning -1 makes the creation fail, so a missing toolbar or indicator resource shows up as a
  // failed LoadFrame. For docking, the bar and the frame must both allow it before DockControlBar
  // is called.
  int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(kBarId))
      return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) return -1;
    if (m_bDock) {
      m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
      EnableDocking(CBRS_ALIGN_ANY);
      DockControlBar(&m_wndToolBar);
    }
    return 0;
  }
  // The body is empty because only the handler's presence matters: it is what keeps the command
  // enabled.
  void OnPlain() {}
  void OnChecked() {}
  void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bChecked ? 1 : 0); }

  DECLARE_MESSAGE_MAP()
};

// kOrphan and kSilent are left out on purpose, and must stay out, since the tests expect them
// disabled. kPlain has a command handler but no update handler, so its enabled state comes from
// the first alone.
BEGIN_MESSAGE_MAP(CBarFrame, CMDIFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(kPlain, &CBarFrame::OnPlain)
  ON_COMMAND(kChecked, &CBarFrame::OnChecked)
  ON_UPDATE_COMMAND_UI(kChecked, &CBarFrame::OnUpdateChecked)
END_MESSAGE_MAP()

class ControlBarsTest : public ::testing::Test {
 protected:
  // The resources must be there before LoadFrame looks them up, and the windows are counted before
  // the frame exists, so that TearDown can expect the same number again.
  void SetUp() override {
    RegisterResources();
    m_nWindowsBefore = platform::LiveWindowCountForTesting();
    frame = new CBarFrame;
    ASSERT_TRUE(frame->LoadFrame(kFrameId));
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // A key source set by a test may refer to that test's local variables, which are gone by now,
    // so it is removed before anything else runs.
    testing_support::SetKeyLockSource(nullptr);
    // The frame is made with new and not deleted here: as with MFC frames, destroying its window
    // ends the object too.
    if (frame) frame->DestroyWindow();
    EXPECT_EQ(platform::LiveWindowCountForTesting(), m_nWindowsBefore) << "a window was leaked";
  }
  // A snapshot, not a live view: after hiding a button or an idle pass it has to be fetched again.
  std::vector<platform::ToolBarItemState> Items() { return platform::ToolBarForTesting(&frame->m_wndToolBar); }
  // The result refers into the vector passed in. With a temporary, as in Item(Items(), id).hidden,
  // it is valid only to the end of that statement. For an unknown id the failure is recorded and
  // an empty item returned, so the test goes on.
  static const platform::ToolBarItemState& Item(const std::vector<platform::ToolBarItemState>& items, UINT id) {
    for (const auto& item : items)
      if (item.id == id) return item;
    static const platform::ToolBarItemState none;
    ADD_FAILURE() << "no item " << id;
    return none;
  }
  CString Message() { return platform::StatusBarPaneTextForTesting(&frame->m_wndStatusBar, 0); }

  CWinApp app{"Bars"};
  CBarFrame* frame = nullptr;

 private:
  int m_nWindowsBefore = 0;
};

// A button is 4 + 7 = 11 pixels in both directions. The size is asserted first because items 1 to
// 3 are then indexed directly.
TEST_F(ControlBarsTest, LoadedButtonsAreTheirImagesPlusSevenWithTooltipsAfterTheNewline) {
  const auto items = Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[1].id, ID_SEPARATOR);
  for (UINT id : {kPlain, kChecked, kOrphan}) {
    const RECT r = Item(items, id).rect;
    EXPECT_EQ(r.right - r.left, kImage + 7) << id;
    EXPECT_EQ(r.bottom - r.top, kImage + 7) << id;
  }
  EXPECT_EQ(Item(items, kPlain).toolTip, "Plain tip");
  EXPECT_EQ(Item(items, kChecked).toolTip, " Checked tip");
  EXPECT_EQ(items[2].id, kChecked);
  EXPECT_EQ(items[3].id, kOrphan);
}

// Black becomes the button text colour, dark grey the shadow, light grey the face and white the
// highlight. The point (0, 3) lies in the white bottom row of the third image. Red is none of
// these four, so it must come through unchanged in the first and the third image.
TEST_F(ControlBarsTest, ImagesTakeTheButtonColoursForBlackGreysAndWhiteAndKeepTheOthers) {
  struct Case {
    UINT id;
    int x, y;
    COLORREF expected;
  } cases[] = {
      {kPlain, 0, 0, GetSysColor(COLOR_BTNTEXT)},
      {kChecked, 0, 0, GetSysColor(COLOR_BTNSHADOW)},
      {kOrphan, 0, 0, GetSysColor(COLOR_BTNFACE)},
      {kOrphan, 0, 3, GetSysColor(COLOR_BTNHIGHLIGHT)},
      {kPlain, 1, 1, RGB(0xFF, 0, 0)},
      {kOrphan, 1, 1, RGB(0xFF, 0, 0)},
  };
  for (const Case& c : cases) {
    const platform::Bitmap image = platform::ToolBarButtonImageForTesting(&frame->m_wndToolBar, c.id);
    ASSERT_EQ(image.width, kImage);
    const COLORREF cr = c.expected;  // 0x00BBGGRR; the image is 0x00RRGGBB
    // The two types keep red and blue at opposite ends: RGB(0xFF, 0, 0) is 0x0000FF as a COLORREF
    // and must become 0xFF0000 to compare with the image.
    const std::uint32_t rgb = (GetRValue(cr) << 16) | (GetGValue(cr) << 8) | GetBValue(cr);
    EXPECT_EQ(image.At(c.x, c.y), rgb) << c.id << " at " << c.x << "," << c.y;
  }
}

TEST_F(ControlBarsTest, HiddenButtonTakesNoRoomAndTheMessageAnswersWhetherThereIsSuchAButton) {
  std::vector<std::pair<UINT, bool>> seen;
  // The observer writes to the local vector, so it must be removed before this test ends.
  platform::SetToolBarMessageObserverForTesting([&](HWND, UINT id, bool hide) { seen.emplace_back(id, hide); });
  CToolBarCtrl& ctrl = frame->m_wndToolBar.GetToolBarCtrl();
  // Taken while the button is still shown: its neighbour must move to this place, and the button
  // itself must come back to it.
  const LONG checkedLeft = Item(Items(), kChecked).rect.left;
  EXPECT_TRUE(ctrl.HideButton(int(kChecked), TRUE));
  EXPECT_TRUE(Item(Items(), kChecked).hidden);
  EXPECT_EQ(Item(Items(), kOrphan).rect.left, checkedLeft) << "the next button moves into the room";
  // There is no button 4242, so the answer is FALSE, yet the message is still sent, as the list at
  // the end shows.
  EXPECT_FALSE(ctrl.HideButton(4242, TRUE));
  // A zero last parameter shows the button again. HideButton and a message sent directly must both
  // reach the observer.
  EXPECT_EQ(frame->m_wndToolBar.SendMessage(TB_HIDEBUTTON, kChecked, 0), TRUE);
  EXPECT_FALSE(Item(Items(), kChecked).hidden);
  EXPECT_EQ(Item(Items(), kChecked).rect.left, checkedLeft);
  platform::SetToolBarMessageObserverForTesting(nullptr);
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, bool>>{{kChecked, true}, {4242, true}, {kChecked, false}}));
}

// kPlain is enabled by its command handler alone, kChecked also gets its check from the update
// handler, and kOrphan finds no handler on the route and is disabled.
TEST_F(ControlBarsTest, IdleRefreshFollowsTheRouteAndDisablesCommandsWithoutAHandler) {
  frame->m_bChecked = true;
  app.OnIdle(0);
  auto items = Items();
  EXPECT_TRUE(Item(items, kPlain).enabled);
  EXPECT_FALSE(Item(items, kPlain).checked);
  EXPECT_TRUE(Item(items, kChecked).enabled);
  EXPECT_TRUE(Item(items, kChecked).checked);
  EXPECT_FALSE(Item(items, kOrphan).enabled);
  frame->m_bChecked = false;
  // Changing the flag does not touch the button; the new state is fetched by the next idle pass.
  app.OnIdle(0);
  EXPECT_FALSE(Item(Items(), kChecked).checked);
  EXPECT_FALSE(platform::ClickToolBarButtonForTesting(&frame->m_wndToolBar, kOrphan));
}

TEST_F(ControlBarsTest, StatusBarShowsReadyThePromptUnderThePointerAndOfTheHighlightedMenuItem) {
  EXPECT_EQ(frame->m_wndStatusBar.GetCount(), 4);
  EXPECT_EQ(Message(), "Ready");
  EXPECT_EQ(platform::StatusBarPaneTextForTesting(&frame->m_wndStatusBar, 1), "CAP");
  ASSERT_TRUE(platform::PointAtToolBarButtonForTesting(&frame->m_wndToolBar, kChecked));
  EXPECT_EQ(Message(), "Checked prompt");
  // An id of 0 stands for no button, as when the pointer leaves the toolbar.
  platform::PointAtToolBarButtonForTesting(&frame->m_wndToolBar, 0);
  EXPECT_EQ(Message(), "Ready");
  frame->SendMessage(WM_MENUSELECT, kPlain, 0);
  EXPECT_EQ(Message(), "Plain prompt");
  // A high word of 0xFFFF with a zero menu handle is how WM_MENUSELECT reports that the menu has
  // closed, so the prompt gives way to "Ready".
  frame->SendMessage(WM_MENUSELECT, WPARAM(0xFFFF0000u), 0);
  EXPECT_EQ(Message(), "Ready");
  // 4243 has no string in the resources, so SetIndicators must fail.
  const UINT noString[] = {ID_SEPARATOR, 4243};
  EXPECT_FALSE(frame->m_wndStatusBar.SetIndicators(noString, 2));
}

TEST_F(ControlBarsTest, AMessageLongerThanThePaneIsCutAndNeverWidensTheFrame) {
  const HWND window = frame->m_hWnd;
  const std::string longText(300, 'M');
  struct Case {
    const char* how;
    std::function<void()> show;
  } cases[] = {
      {"SetMessageText", [&] { frame->SetMessageText(longText.c_str()); }},
      {"a highlighted menu item", [&] { frame->SendMessage(WM_MENUSELECT, kLongPrompt, 0); }},
  };
  // The widths go from wide to narrow, and the text is far too long for the narrow ones, so a pane
  // that asked for room for its whole text would push the frame wider.
  for (int width : {900, 600, 250}) {
    platform::ResizeWindowFrameForTesting(window, width, 400);
    testing_support::DrainEvents();
    // If the window did not take the requested width, the comparisons below would mean nothing, so
    // the test stops here.
    ASSERT_EQ(platform::WindowFrameSizeForTesting(window).cx, width);
    for (const Case& c : cases) {
      c.show();
      testing_support::DrainEvents();
      EXPECT_EQ(platform::WindowFrameSizeForTesting(window).cx, width) << c.how;
      // The minimum is checked as well as the present width: a minimum grown by the text would
      // stop the user from making the frame this narrow.
      EXPECT_LE(platform::WindowFrameMinimumSizeForTesting(window).cx, width) << c.how;
      EXPECT_LE(platform::ControlBarWidthForTesting(&frame->m_wndStatusBar), width) << c.how;
      EXPECT_GE(Message().GetLength(), 300) << c.how << ": the pane keeps the whole message";
      // Ends the menu selection, so the next case does not start with this one's message.
      frame->SendMessage(WM_MENUSELECT, WPARAM(0xFFFF0000u), 0);
    }
  }
}

TEST_F(ControlBarsTest, EveryHighlightedMenuItemShowsItsOwnPromptEnabledOrNot) {
  app.OnIdle(0);
  // A disabled item must still show its prompt: kOrphan and kSilent are both disabled here and are
  // highlighted below all the same.
  const std::vector<platform::MenuItemState> bar = platform::MenuBarForTesting(frame);
  ASSERT_EQ(bar.size(), 1u);
  ASSERT_EQ(bar[0].items.size(), 3u);
  EXPECT_TRUE(bar[0].items[0].enabled);
  EXPECT_FALSE(bar[0].items[1].enabled) << "no handler for the orphan";
  EXPECT_FALSE(bar[0].items[2].enabled);
  // In this order, a highlight that went unheard would leave the previous prompt standing.
  struct Case {
    UINT id;
    const char* message;
  } cases[] = {{kPlain, "Plain prompt"}, {kOrphan, "Orphan prompt"}, {kSilent, ""}, {kPlain, "Plain prompt"}};
  // kSilent has no string, so the pane must become empty and not keep the orphan's prompt.
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::HighlightMenuItemForTesting(frame, c.id)) << c.id;
    EXPECT_EQ(Message().str(), std::string(c.message)) << c.id;
  }
  platform::CloseMenusForTesting(frame);
  EXPECT_EQ(Message(), "Ready");
}

TEST_F(ControlBarsTest, RightClickingTheToolbarOrTheMenuBarPopsUpNothing) {
  const struct {
    const char* name;
    CControlBar* bar;  // null: the menu bar
  } targets[] = {{"toolbar", &frame->m_wndToolBar}, {"menu bar", nullptr}, {"status bar", &frame->m_wndStatusBar}};
  for (const auto& target : targets) {
    EXPECT_FALSE(platform::RightClickShowsMenuForTesting(frame, target.bar)) << target.name;
    // The toolbar must also survive the click itself, whichever bar was clicked.
    EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible()) << target.name;
  }
}

TEST_F(ControlBarsTest, LockIndicatorsShowTheirTextWhileTheirLockIsOnAndAreBlankOtherwise) {
  bool caps = false, num = false, scroll = false;
  // The source refers to the three flags, so setting them below changes its answers at once. Any
  // other key counts as on, so a pane that asked for a wrong key would light up and fail a row.
  testing_support::SetKeyLockSource([&](int key) {
    return key == VK_CAPITAL ? caps : key == VK_NUMLOCK ? num : key == VK_SCROLL ? scroll : true;
  });
  CStatusBar& bar = frame->m_wndStatusBar;
  const int widths[] = {platform::ControlBarWidthForTesting(&bar)};
  struct Case {
    bool caps, num, scroll;
    const char* shown[3];
  } cases[] = {
      {true, false, false, {"CAP", "", ""}},  {false, true, false, {"", "NUM", ""}},
      {false, false, true, {"", "", "SCRL"}}, {true, true, true, {"CAP", "NUM", "SCRL"}},
      {false, false, false, {"", "", ""}},
  };
  const char* const names[] = {"CAP", "NUM", "SCRL"};
  // Holds what the panes showed after the last idle pass, so that the test can prove that a lock
  // change alone alters nothing.
  std::vector<std::string> previous = {"CAP", "NUM", "SCRL"};  // as SetIndicators left them
  for (const Case& c : cases) {
    caps = c.caps, num = c.num, scroll = c.scroll;
    for (int pane = 1; pane <= 3; ++pane)
      EXPECT_EQ(platform::StatusBarPaneShownForTesting(&bar, pane).str(), previous[std::size_t(pane - 1)])
          << "changed before idle time";
    app.OnIdle(0);
    for (int pane = 1; pane <= 3; ++pane) {
      const std::string shown = c.shown[pane - 1];
      EXPECT_EQ(platform::StatusBarPaneShownForTesting(&bar, pane).str(), shown) << pane;
      // A blank pane keeps its text, as the bar holds it.
      EXPECT_EQ(platform::StatusBarPaneTextForTesting(&bar, pane).str(), names[pane - 1]);
      // Blank and disabled go together: the style bit is set exactly when the pane shows nothing.
      EXPECT_EQ((bar.GetPaneStyle(pane) & SBPS_DISABLED) != 0, shown.empty()) << pane;
      previous[std::size_t(pane - 1)] = shown;
    }
  }
  testing_support::DrainEvents();
  // The bar must be as wide as at the start, although its panes were blanked and filled several
  // times.
  EXPECT_EQ(platform::ControlBarWidthForTesting(&bar), widths[0]);

  // Without a source of the test's, offscreen has no keyboard state to read: all blank.
  testing_support::SetKeyLockSource(nullptr);
  for (int key : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL}) EXPECT_EQ(GetKeyState(key), 0) << key;
  // The flags are all on, but nothing reads them any more, so the panes must stay blank.
  caps = num = scroll = true;
  app.OnIdle(0);
  for (int pane = 1; pane <= 3; ++pane) EXPECT_EQ(platform::StatusBarPaneShownForTesting(&bar, pane), "") << pane;
}

TEST_F(ControlBarsTest, ViewTogglesShowAndHideTheirBarCheckedWhileShown) {
  struct Case {
    UINT id;
    CControlBar* bar;
  } cases[] = {{ID_VIEW_TOOLBAR, &frame->m_wndToolBar}, {ID_VIEW_STATUS_BAR, &frame->m_wndStatusBar}};
  for (const Case& c : cases) {
    EXPECT_EQ(frame->GetControlBar(c.id), c.bar);
    // Both bars start out shown, so the first command hides the bar and the second brings it back.
    for (bool shown : {false, true}) {
      frame->SendMessage(WM_COMMAND, c.id, 0);
      EXPECT_EQ(c.bar->IsVisible() != FALSE, shown) << c.id;
      struct Probe : CCmdUI {
        // Starts at -1, so an update that never calls SetCheck can be told from one that sets 0.
        int check = -1;
        void SetCheck(int n) override { check = n; }
      } probe;
      // The id must be set before DoUpdate, which uses it to find the update handler on the
      // frame's route.
      probe.m_nID = c.id;
      probe.DoUpdate(frame, TRUE);
      EXPECT_EQ(probe.check, shown ? 1 : 0) << c.id;
    }
  }
}

TEST_F(ControlBarsTest, DockedBarMovesAndFloatsWhileAnUndockedOneStaysPut) {
  const platform::ToolBarPlacement docked = platform::ToolBarPlacementForTesting(&frame->m_wndToolBar);
  EXPECT_TRUE(docked.movable);
  EXPECT_TRUE(docked.floatable);
  EXPECT_EQ(docked.allowedSides, CBRS_ALIGN_ANY);

  auto* fixed = new CBarFrame;
  // Must come before LoadFrame, since OnCreate reads it there and then skips all three docking
  // calls.
  fixed->m_bDock = false;
  ASSERT_TRUE(fixed->LoadFrame(kFrameId));
  const platform::ToolBarPlacement bar = platform::ToolBarPlacementForTesting(&fixed->m_wndToolBar);
  EXPECT_FALSE(bar.movable);
  EXPECT_FALSE(bar.floatable);
  // TearDown destroys only the fixture's own frame, so this second one has to go here or the
  // window count would report a leak.
  fixed->DestroyWindow();
}

}  // namespace
