// The keys of the document windows: Ctrl+F6 and Ctrl+Shift+F6 go round them in the order they
// were made, and Ctrl+F4 closes the active one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "support/event_loop.h"

namespace app_test {
namespace {

// Drives the main frame with key presses and reads the effect from the title of the active child
// window. Press sends the keys and drains the event queue, so Active sees the state after the
// activation has been handled. The test depends on the order in which it creates its windows.
class DocumentWindowKeysTest : public AppTest {
 protected:
  // With no active child the result is an empty string, which the last check of the test relies
  // on.
  std::string Active() {
    CMDIChildWnd* child = MainFrame()->MDIGetActive();
    return child ? child->GetActiveDocument()->GetTitle().str() : std::string();
  }
  void Press(const char* keys) {
    ASSERT_TRUE(platform::PressDocumentWindowKeysForTesting(MainFrame(), keys)) << keys;
    testing_support::DrainEvents();
  }
};

TEST_F(DocumentWindowKeysTest, CtrlF6GoesRoundTheWindowsAndCtrlF4ClosesTheActiveOne) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_SORT);
  Command(ID_OPEN_LIFE);
  testing_support::DrainEvents();
  ASSERT_EQ(Active(), "Life2");
  // The rows build on each other: from Life2, the newest, the first press wraps to Life1, the
  // oldest, and the fourth steps back from Life2 to Sort1.
  const struct Row {
    const char* keys;
    const char* active;
  } rows[] = {
      {"Ctrl+F6", "Life1"},       {"Ctrl+F6", "Sort1"},       {"Ctrl+F6", "Life2"},
      {"Ctrl+Shift+F6", "Sort1"}, {"Ctrl+Shift+F6", "Life1"}, {"Ctrl+Shift+F6", "Life2"},
  };
  for (const Row& row : rows) {
    Press(row.keys);
    EXPECT_EQ(Active(), row.active) << row.keys;
  }
  // Moves off the newest window, so that closing takes Life1 and leaves Sort1 and Life2 in order.
  Press("Ctrl+F6");
  ASSERT_EQ(Active(), "Life1");
  Press("Ctrl+F4");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Sort1", "Life2"}));
  EXPECT_FALSE(Active().empty());
  EXPECT_TRUE(m_boxes.empty()) << "nothing asks to save";
}

}  // namespace
}  // namespace app_test
