// The application's event loop: idle updates reach the main window and its children, and the
// loop ends with the exit code through ExitInstance.
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/wnd.h"
#include "platform/win32/messages.h"
#include "platform/win32/quit.h"
#include "platform/win32/window.h"
#include "support/window_test.h"

namespace {

using testing_support::MessageLogWnd;

class LoopApp : public CWinApp {
 public:
  LoopApp() : CWinApp("Kestrune") {}
  int idles = 0;
  int exits = 0;
  BOOL OnIdle(LONG lCount) override {
    ++idles;
    return CWinApp::OnIdle(lCount);
  }
  int ExitInstance() override {
    ++exits;
    return CWinApp::ExitInstance();
  }
};

class EventLoop : public testing_support::WindowTest {};

TEST_F(EventLoop, IdleUpdatesReachTheMainWindowAndItsChildrenAndQuitEndsTheLoop) {
  LoopApp app;
  MessageLogWnd main, child;
  ASSERT_TRUE(main.CreateTopLevel(100, 80));
  ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 10, 10), &main, 5));
  app.m_pMainWnd = &main;
  // An event after the first idle pass brings another one; then the program ends.
  QTimer::singleShot(10, [] {});
  QTimer::singleShot(50, [] { PostQuitMessage(3); });
  EXPECT_EQ(app.Run(), 3);
  EXPECT_EQ(app.exits, 1);
  EXPECT_GE(app.idles, 2);
  EXPECT_EQ(main.Count(WM_IDLEUPDATECMDUI), app.idles);
  EXPECT_EQ(child.Count(WM_IDLEUPDATECMDUI), app.idles);
  app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

TEST_F(EventLoop, AQuietLoopDoesNotKeepRunningIdleWork) {
  LoopApp app;
  MessageLogWnd main;
  ASSERT_TRUE(main.CreateTopLevel(100, 80));
  app.m_pMainWnd = &main;
  QTimer::singleShot(200, [] { PostQuitMessage(0); });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_LE(app.idles, 6);  // a pass after start and after each of the few events, not a busy loop
  app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

// A window whose timer ticks until it has ticked ten times, then ends the program.
class TickingWnd : public MessageLogWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && Count(WM_TIMER) == 9) PostQuitMessage(0);
    return MessageLogWnd::WindowProc(message, wParam, lParam);
  }
};

// Ticks of a window timer (a view repainting while it animates) are not input: they bring no idle
// pass of their own.
TEST_F(EventLoop, WindowTimerTicksBringNoIdlePasses) {
  LoopApp app;
  TickingWnd main;
  ASSERT_TRUE(main.CreateTopLevel(100, 80));
  app.m_pMainWnd = &main;
  ASSERT_NE(main.SetTimer(1, 10, nullptr), 0u);
  QTimer::singleShot(5000, [] { PostQuitMessage(1); });  // only if the ticks never come
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(main.Count(WM_TIMER), 10);
  EXPECT_LE(app.idles, 6);
  ::KillTimer(main.m_hWnd, 1);
  app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

}  // namespace
