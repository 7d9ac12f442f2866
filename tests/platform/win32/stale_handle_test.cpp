/*
 * Checks what window functions answer for handles whose window is gone, was never there, or
 * belongs to another thread. Stale handles must fail without disturbing a newer window, and a
 * handle looked up a moment before its destruction must fail at the next look-up. These tests
 * alternate look-ups and destruction in different orders, so that a remembered look-up result
 * would show itself. The last one separates what a worker thread may ask from what is left to the
 * UI thread.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/afx/frames/wnd.h"
#include "platform/win32/window_display.h"
#include "support/window_test.h"

namespace {

using testing_support::WindowTest;

class StaleHandles : public WindowTest {};

TEST_F(StaleHandles, EveryWindowFunctionFailsCleanly) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "gone", WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 0));
  const HWND destroyed = wnd.m_hWnd;
  wnd.DestroyWindow();
  CWnd newer;  // a window made after the old one's end must not answer for its handle
  ASSERT_TRUE(newer.CreateEx(0, nullptr, "newer", WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 0));

  using Call = std::function<bool(HWND)>;
  // Each entry turns its function's result into true for "acted on a window", so that one loop can
  // expect false from them all. Where the result alone does not tell, as with SendMessage and
  // ShowWindow, IsWindow is asked as well.
  const std::pair<const char*, Call> calls[] = {
      {"IsWindow", [](HWND h) { return IsWindow(h); }},
      {"GetClientRect",
       [](HWND h) {
         RECT r;
         return GetClientRect(h, &r);
       }},
      {"ClientToScreen",
       [](HWND h) {
         POINT p{0, 0};
         return ClientToScreen(h, &p);
       }},
      {"InvalidateRect", [](HWND h) { return InvalidateRect(h, nullptr, TRUE); }},
      {"UpdateWindow", [](HWND h) { return UpdateWindow(h); }},
      {"BeginPaint",
       [](HWND h) {
         PAINTSTRUCT ps;
         return BeginPaint(h, &ps) != nullptr;
       }},
      {"EndPaint",
       [](HWND h) {
         // No BeginPaint has filled this structure, so it is zeroed rather than left
         // indeterminate.
         PAINTSTRUCT ps{};
         return EndPaint(h, &ps);
       }},
      {"SendMessage", [](HWND h) { return SendMessage(h, WM_SETCURSOR, 0, 0) != 0 || IsWindow(h); }},
      {"PostMessage", [](HWND h) { return PostMessage(h, WM_NULL, 0, 0); }},
      {"SetTimer", [](HWND h) { return SetTimer(h, 1, 10, nullptr) != 0; }},
      {"KillTimer", [](HWND h) { return KillTimer(h, 1); }},
      {"ShowWindow", [](HWND h) { return ShowWindow(h, SW_SHOW) || IsWindow(h); }},
      {"DestroyWindow", [](HWND h) { return DestroyWindow(h); }},
      {"ShownImage", [](HWND h) { return platform::ShownImage(h) != nullptr; }},
      {"FromHandle", [](HWND h) { return CWnd::FromHandle(h) != nullptr; }},
  };
  // One handle that was valid once, the null handle, and a made-up value that no window here was
  // given.
  const HWND handles[] = {destroyed, nullptr, reinterpret_cast<HWND>(std::uintptr_t(0x7777))};
  for (HWND h : handles)
    for (const auto& [name, call] : calls) EXPECT_FALSE(call(h)) << name << " on " << h;
  // These two calls have no result to check; the test only requires that they return and leave the
  // newer window alone.
  platform::ShownImageChanged(destroyed);
  DefWindowProc(destroyed, WM_PAINT, 0, 0);
  EXPECT_TRUE(IsWindow(newer.m_hWnd));
  newer.DestroyWindow();
}

// A window looked up just before it goes is gone at the next look-up, on this thread and on any
// other that looked it up too.
TEST_F(StaleHandles, AWindowLookedUpLastIsGoneOnceDestroyed) {
  CWnd wnd, other;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "last", 0, CRect(0, 0, 20, 20), nullptr, 0));
  ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, CRect(0, 0, 20, 20), nullptr, 0));
  const HWND handle = wnd.m_hWnd;
  // Both start as the opposite of what is expected, so a worker that stored nothing would fail the
  // test.
  BOOL workerSawIt = FALSE, workerSeesIt = TRUE;
  std::thread([&] { workerSawIt = IsWindow(handle); }).join();
  const struct Row {
    const char* what;
    std::function<void()> destroy;
  } rows[] = {{"its own", [&] { wnd.DestroyWindow(); }}, {"another's first", [&] {
                                                            other.DestroyWindow();
                                                            wnd.DestroyWindow();
                                                          }}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // DestroyWindow leaves m_hWnd null, so the second row makes wnd anew; other is still there
    // from the first row and is kept.
    if (!wnd.m_hWnd) {
      ASSERT_TRUE(wnd.CreateEx(0, nullptr, "again", 0, CRect(0, 0, 20, 20), nullptr, 0));
    }
    if (!other.m_hWnd) {
      ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, CRect(0, 0, 20, 20), nullptr, 0));
    }
    const HWND now = wnd.m_hWnd;
    ASSERT_TRUE(IsWindow(now));
    RECT r;
    // Makes this window the last one looked up before its destruction. In the second row another
    // window is destroyed in between, which must not keep this one's answer alive.
    ASSERT_TRUE(GetClientRect(now, &r));
    row.destroy();
    EXPECT_FALSE(IsWindow(now));
    EXPECT_FALSE(GetClientRect(now, &r));
  }
  // The handle is that of the first window, destroyed in the first row. A second window has come
  // and gone since, and neither may make the old handle valid.
  std::thread([&] { workerSeesIt = IsWindow(handle); }).join();
  EXPECT_TRUE(workerSawIt);
  EXPECT_FALSE(workerSeesIt);
}

// Windows looked up in turn (views ticking one after another) keep answering, each for itself,
// and the one destroyed among them is gone at once, whichever was looked up last.
TEST_F(StaleHandles, WindowsLookedUpInTurnAnswerTillDestroyed) {
  constexpr int kWindows = 5;
  CWnd wnds[kWindows];
  for (int i = 0; i < kWindows; ++i)
    ASSERT_TRUE(wnds[i].CreateEx(0, nullptr, "turn", 0, CRect(0, 0, 10 + i, 20), nullptr, 0));
  // Gives the client width, or -1 when the call fails. Window i is made 10 + i wide, so an answer
  // taken from a neighbour would show as a wrong number: window 2 must give 12, not 11 or 13.
  auto widthOf = [](HWND h) {
    RECT r{};
    return GetClientRect(h, &r) ? int(r.right) : -1;
  };
  // The second round asks for each window again after the four others have been looked up in
  // between.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < kWindows; ++i) EXPECT_EQ(widthOf(wnds[i].m_hWnd), 10 + i);
  // Copied first, because the window's own m_hWnd is cleared when it is destroyed. The last
  // look-up was of window 4, so the one destroyed here is not the latest.
  const HWND gone = wnds[2].m_hWnd;
  wnds[2].DestroyWindow();
  EXPECT_EQ(widthOf(gone), -1);
  EXPECT_FALSE(IsWindow(gone));
  for (int i = 0; i < kWindows; ++i) {
    if (i == 2) continue;
    EXPECT_EQ(widthOf(wnds[i].m_hWnd), 10 + i) << i;
  }
  for (int i = 0; i < kWindows; ++i)
    if (wnds[i].m_hWnd) wnds[i].DestroyWindow();
}

TEST_F(StaleHandles, OtherThreadsCanAskButNotTouch) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "ui", 0, CRect(0, 0, 20, 20), nullptr, 0));
  // The initial values are the reverse of the expected ones, so each check depends on the worker's
  // answer.
  BOOL exists = FALSE, sized = TRUE, timer = TRUE;
  std::thread worker([&] {
    exists = IsWindow(wnd.m_hWnd);
    RECT r;
    sized = GetClientRect(wnd.m_hWnd, &r);              // window state belongs to the UI thread
    timer = SetTimer(wnd.m_hWnd, 1, 10, nullptr) != 0;  // Qt timers belong to it too
  });
  // The UI thread is blocked here and handles no events, so the worker's three calls must return
  // without its help. The join also makes the results ready to read and keeps the window alive
  // until the worker is done.
  worker.join();
  EXPECT_TRUE(exists);
  EXPECT_FALSE(sized);
  EXPECT_FALSE(timer);
  wnd.DestroyWindow();
}

}  // namespace
