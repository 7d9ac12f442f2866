#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "calc_support.h"
#include "platform/win32/closed_thread_log.h"
#include "platform/win32/critical_section.h"
#include "platform/win32/critical_section_testing.h"
#include "platform/win32/pause_recorder.h"
#include "res/resource.h"

namespace view_test {
namespace {

using platform::PauseRecorder;

// The view's worker is given back when its window is destroyed: a Life loop whose pause ends
// within the 200 ms wait ends by itself (0); a longer pause, or any sort, is ended by force (1)
// at its pause, which leaves the document's lock free and no exchange half made.
TEST_F(ViewTest, DestroyingTheViewEndsItsWorkerWithinTheWait) {
  const struct Row {
    const char* title;
    int delay;
    bool start;
    bool pauseEndsInTheWait;  // else the pause lasts as long as it asks
    DWORD exitCode;
  } rows[] = {
      {"Life1", 20, true, true, 0},
      {"Life1", 60000, true, false, 1},
      {"Sort1", 60000, true, false, 1},
      {"Life1", 20, false, false, 0},
  };
  for (const Row& row : rows) {
    // The pause that ends in the wait is held until the view has asked its worker to end, which
    // it does just before it starts waiting, and then returns at once.
    std::atomic<CKestruneView*> view{nullptr};
    std::atomic<bool> held{false};
    auto holdFirstPauseUntilAskedToEnd = [&](DWORD) {
      if (held.exchange(true)) return;
      for (int i = 0; i < 10000 && !view.load()->m_bQuit; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    PauseRecorder recorder(
        row.pauseEndsInTheWait ? PauseRecorder::Mode::kReturnAtOnce : PauseRecorder::Mode::kWaitForReal,
        row.pauseEndsInTheWait ? PauseRecorder::Observer(holdFirstPauseUntilAskedToEnd) : nullptr);
    platform::ClosedThreadLog log;
    ViewHarness h(row.title, row.delay);
    view = &h.View();
    const Values start = ValuesOf(h.Doc());
    h.InitialUpdate();
    HANDLE worker = nullptr;
    if (row.start) {
      Command(h, ID_START);
      worker = h.View().m_hThread;
      ASSERT_TRUE(recorder.WaitForCount(1, 10000)) << row.title;  // in its first pause
    }

    h.View().DestroyWindow();  // the view deletes itself

    if (!row.start) {
      EXPECT_TRUE(log.Entries().empty());
      continue;
    }
    ASSERT_EQ(log.Entries().size(), 1u) << row.title << " " << row.delay;
    EXPECT_EQ(log.Entries()[0].handle, worker);
    EXPECT_EQ(log.Entries()[0].exitCode, row.exitCode) << row.title << " " << row.delay;
    ASSERT_TRUE(platform::IsLockFree(&h.Doc().m_csLock));
    const Values now = ValuesOf(h.Doc());
    EXPECT_TRUE(std::is_permutation(now.begin(), now.end(), start.begin())) << row.title;
  }
}

}  // namespace
}  // namespace view_test
