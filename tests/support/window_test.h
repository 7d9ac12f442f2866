#pragma once
// Window tests: a fixture that checks after each test that no window was left alive, and a
// window that logs every message it receives before handling it as a CWnd would.

#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/frames/wnd.h"
#include "platform/gdi/gdi.h"
#include "platform/win32/window.h"
#include "platform/win32/window_testing.h"
#include "support/event_loop.h"

namespace testing_support {

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DrainEvents();
    EXPECT_EQ(platform::LiveWindowCountForTesting(), 0) << "a window was leaked";
  }
};

// What a paint's device context of window says can be seen (GetClipBox's kind: NULLREGION when the
// window is wholly covered), from one BeginPaint and EndPaint.
inline int ClipBoxOfPaint(CWnd& window) {
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(window.m_hWnd, &ps);
  RECT box{-1, -1, -1, -1};
  const int kind = GetClipBox(hdc, &box);
  EndPaint(window.m_hWnd, &ps);
  return kind;
}

struct LoggedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class MessageLogWnd : public CWnd {
 public:
  std::vector<LoggedMessage> messages;

  // A top-level window of the given client size at (x, y) on the screen.
  BOOL CreateTopLevel(int cx, int cy, bool visible = true, int x = 0, int y = 0) {
    return CreateEx(0, nullptr, "test", visible ? WS_VISIBLE : 0, CRect(x, y, x + cx, y + cy), nullptr, 0);
  }
  int Count(UINT message) const {
    int n = 0;
    for (const LoggedMessage& m : messages) n += m.message == message;
    return n;
  }
  std::vector<LoggedMessage> Only(UINT message) const {
    std::vector<LoggedMessage> result;
    for (const LoggedMessage& m : messages)
      if (m.message == message) result.push_back(m);
    return result;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back({message, wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace testing_support
