// Command routing pinned as a whole: every target on the route records a letter when its handler
// is reached. Command kCmd + k is handled by the route's targets from position k on (view 0,
// document 1, child frame 2, main frame 3, application 4), so sending kCmd + 0 … kCmd + 4 spells
// the route in the order it is taken; kUpd does the same for update handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <string>
#include <vector>

#include "frames_fixture.h"
#include "platform/win32/window_testing.h"
#include "support/event_loop.h"

namespace frames_test {
namespace {

// Shared by the handlers of all five targets, which only append to it, so a test has to clear it
// before the messages it wants to read back.
std::string g_route;

constexpr UINT kCmd = 0x7000;
constexpr UINT kUpd = 0x7100;
constexpr UINT kNobody = 0x7200;

// The update handler also enables its item, so a test sees both that it was reached and that its
// Enable call arrived at the CCmdUI.
#define ROUTE_HANDLERS(letter)              \
  void OnCmd(UINT) { g_route += (letter); } \
  void OnUpd(CCmdUI* pCmdUI) {              \
    g_route += (letter);                    \
    pCmdUI->Enable(TRUE);                   \
  }

// Both ends of a range count, so position 2 takes kCmd to kCmd + 2. The ranges overlap: kCmd + 1
// lies outside the view's range, but the document, both frames and the application could all take
// it, so the letter recorded tells which of them is asked first.
#define ROUTE_ENTRIES(Class, position)                     \
  ON_COMMAND_RANGE(kCmd, kCmd + (position), &Class::OnCmd) \
  ON_UPDATE_COMMAND_UI_RANGE(kUpd, kUpd + (position), &Class::OnUpd)

class RouteView : public CView {
  DECLARE_DYNCREATE(RouteView)
 public:
  void OnDraw(CDC*) override {}
  ROUTE_HANDLERS('V')
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteView, CView)
BEGIN_MESSAGE_MAP(RouteView, CView)
  ROUTE_ENTRIES(RouteView, 0)
END_MESSAGE_MAP()

class RouteDoc : public CDocument {
 public:
  ROUTE_HANDLERS('D')
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
  ROUTE_ENTRIES(RouteDoc, 1)
END_MESSAGE_MAP()

class RouteChild : public CMDIChildWnd {
 public:
  ROUTE_HANDLERS('C')
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteChild, CMDIChildWnd)
  ROUTE_ENTRIES(RouteChild, 2)
END_MESSAGE_MAP()

class RouteMain : public CMDIFrameWnd {
 public:
  ROUTE_HANDLERS('M')
  LRESULT OnMenuSelect(WPARAM wParam, LPARAM) {
    selections.push_back(wParam);
    return 0;
  }
  std::vector<WPARAM> selections;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteMain, CMDIFrameWnd)
  ROUTE_ENTRIES(RouteMain, 3)
  ON_MESSAGE(WM_MENUSELECT, &RouteMain::OnMenuSelect)
END_MESSAGE_MAP()

class RouteApp : public CWinApp {
 public:
  RouteApp() : CWinApp("Route") {}
  ROUTE_HANDLERS('A')
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteApp, CWinApp)
  ROUTE_ENTRIES(RouteApp, 4)
END_MESSAGE_MAP()

// Records what the route's update handlers set.
class StateCmdUI : public CCmdUI {
 public:
  explicit StateCmdUI(UINT nID) { m_nID = nID; }
  // enabled starts false and follows the last call, so it ends true only if the last thing to set
  // the item enabled it.
  void Enable(BOOL bOn) override {
    enabled = bOn != FALSE;
    CCmdUI::Enable(bOn);
  }
  bool enabled = false;
};

class RoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_route.clear();
    RegisterTestResources();
    mainFrame = new RouteMain;
    ASSERT_TRUE(mainFrame->LoadFrame(kMainId));
    app.m_pMainWnd = mainFrame;
    mainFrame->ShowWindow(SW_SHOW);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(RouteView);
    context.m_pCurrentDoc = new RouteDoc;
    child = new RouteChild;
    ASSERT_TRUE(child->LoadFrame(kLifeId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, mainFrame, &context));
    child->InitialUpdateFrame(context.m_pCurrentDoc, TRUE);
    ASSERT_EQ(mainFrame->MDIGetActive(), child);
  }
  void TearDown() override {
    // m_pMainWnd is still null when SetUp stopped at the main frame's LoadFrame, hence the
    // condition.
    if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();  // takes the child, its view and its document along
    testing_support::DrainEvents();
    EXPECT_EQ(platform::LiveWindowCountForTesting(), 0);
  }

  // SendMessage returns after the handler has run, so the route is complete here. An id taken by
  // two targets would add an extra letter.
  std::string SendAll(UINT first) {
    g_route.clear();
    for (UINT k = 0; k < 5; ++k) mainFrame->SendMessage(WM_COMMAND, first + k, 0);
    return g_route;
  }

  RouteApp app;
  RouteMain* mainFrame = nullptr;
  RouteChild* child = nullptr;
};

TEST_F(RoutingTest, CommandGoesToViewDocumentChildMainFrameThenApplication) { EXPECT_EQ(SendAll(kCmd), "VDCMA"); }

TEST_F(RoutingTest, UpdateHandlersTakeTheSameRoute) {
  g_route.clear();
  for (UINT k = 0; k < 5; ++k) {
    StateCmdUI ui(kUpd + k);
    ui.DoUpdate(mainFrame, TRUE);
    EXPECT_TRUE(ui.enabled) << k;
  }
  EXPECT_EQ(g_route, "VDCMA");
}

TEST_F(RoutingTest, WithoutAChildTheMainFrameComesFirst) {
  child->DestroyWindow();
  ASSERT_EQ(mainFrame->MDIGetActive(), nullptr);
  // kCmd to kCmd + 3 all lie in the main frame's range; only kCmd + 4 goes past it to the
  // application.
  EXPECT_EQ(SendAll(kCmd), "MMMMA");
}

TEST_F(RoutingTest, ACommandIsEnabledExactlyWhenAHandlerIsReachable) {
  // kCmd has a command handler but no update handler, so DoUpdate, called with TRUE, has to decide
  // by whether a command handler is reachable. kUpd + 5 is one past the application's last update
  // id and has no command handler either, so it ends disabled.
  struct Case {
    UINT id;
    bool enabled;
  } cases[] = {{kCmd + 4, true}, {kCmd, true}, {kNobody, false}, {kUpd + 5, false}};
  g_route.clear();
  for (const Case& c : cases) {
    StateCmdUI ui(c.id);
    ui.DoUpdate(mainFrame, TRUE);
    EXPECT_EQ(ui.enabled, c.enabled) << std::hex << c.id;
  }
  EXPECT_EQ(g_route, "") << "asking whether a handler exists runs none";
}

TEST_F(RoutingTest, TheFrameHearsWhichMenuItemIsHighlightedAndWhenTheMenuCloses) {
  QMenu* file = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->title() == "&File") file = menu;
  ASSERT_NE(file, nullptr);
  QAction* close = nullptr;
  for (QAction* action : file->actions())
    if (action->text() == "&Close") close = action;
  ASSERT_NE(close, nullptr);
  // The signals are emitted directly, so the menu need not open. Highlighting gives the bare
  // command id; closing gives 0xFFFF in the high word and no item, the Win32 form for a closed
  // menu.
  emit file->hovered(close);
  emit file->aboutToHide();
  EXPECT_EQ(mainFrame->selections, (std::vector<WPARAM>{ID_FILE_CLOSE, 0xFFFF0000u}));
}

}  // namespace
}  // namespace frames_test
