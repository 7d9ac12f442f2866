/*
 * Sends command messages to a target whose message map chains to its base class's map, and checks
 * which handlers run. The handlers append to one shared string, so each test that dispatches must
 * clear it first, and its order is the order of the calls. The last test drives the same maps
 * through DoUpdate and records what reaches the UI object.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/core/cmdtarget.h"

namespace {

// Records a letter per handler reached, so one assertion shows the whole dispatch.
std::string g_route;

class BaseTarget : public CCmdTarget {
 public:
  void OnA() { g_route += "a"; }
  void OnB() { g_route += "b"; }
  void OnUpdateA(CCmdUI* ui) {
    g_route += "u";
    ui->SetCheck(1);
  }
  DECLARE_MESSAGE_MAP()
};

// OnB hides the base function and does not override it, since neither is virtual. Only the map
// lookup, derived entries first, picks this one.
class DerivedTarget : public BaseTarget {
 public:
  void OnB() { g_route += "B"; }
  void OnRange(UINT id) { g_route += std::to_string(id); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
  ON_COMMAND(100, &BaseTarget::OnA)
  ON_COMMAND(101, &BaseTarget::OnB)
  ON_UPDATE_COMMAND_UI(100, &BaseTarget::OnUpdateA)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
  ON_COMMAND(101, &DerivedTarget::OnB)
  ON_COMMAND_RANGE(200, 202, &DerivedTarget::OnRange)
END_MESSAGE_MAP()

class RecordingCmdUI : public CCmdUI {
 public:
  // -1 means "never called", which a plain 0 could not show.
  int enabled = -1;
  int checked = -1;
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    enabled = on;
  }
  void SetCheck(int check) override { checked = check; }
};

TEST(MessageMap, DerivedEntryWinsAndBaseEntriesStillReached) {
  DerivedTarget target;
  g_route.clear();
  EXPECT_TRUE(target.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(target.OnCmdMsg(201, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(target.OnCmdMsg(203, CN_COMMAND, nullptr, nullptr));
  // 101 gives "B", 100 falls through to the base map's "a", 201 lies within 200-202 and adds its
  // id, and 203 is one past the range.
  EXPECT_EQ(g_route, "Ba201");
}

TEST(MessageMap, HandlerQueryDoesNotCallTheHandler) {
  DerivedTarget target;
  g_route.clear();
  AFX_CMDHANDLERINFO info;
  EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(info.pTarget, &target);
  EXPECT_EQ(g_route, "");
}

TEST(MessageMap, UpdateEnablesExactlyWhenACommandHandlerIsReachable) {
  DerivedTarget target;
  struct Row {
    UINT id;
    int enabled;
    int checked;
    const char* route;
  } rows[] = {
      {100, 1, 1, "u"},  // update handler and command handler
      {101, 1, -1, ""},  // command handler only
      {999, 0, -1, ""},  // nothing reachable: disabled
  };
  for (const Row& row : rows) {
    g_route.clear();
    RecordingCmdUI ui;
    ui.m_nID = row.id;
    // OnUpdateA only sets the check, so the enabled state of row 100 comes from DoUpdate finding a
    // command handler.
    ui.DoUpdate(&target, TRUE);
    EXPECT_EQ(ui.enabled, row.enabled) << row.id;
    EXPECT_EQ(ui.checked, row.checked) << row.id;
    EXPECT_EQ(g_route, row.route) << row.id;
  }
}

}  // namespace
