// The check every test ends with: each kind of thing left alive is reported, and only what was made
// during the test and is still alive once events are handled.
#include "support/leak_check.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ddraw/ddraw.h"
#include "platform/gdi/gdi_object.h"
#include "platform/win32/sleep.h"
#include "platform/win32/thread.h"
#include "support/window_test.h"

namespace {

using testing_support::LeakCheck;

unsigned WaitForever(void*) {
  Sleep(INFINITE);
  return 0;
}

// The failures a check reports that starts, runs `during` and ends, allowing graceMs for what is
// left to go.
std::vector<std::string> Reported(const std::function<void()>& during, int graceMs = 0) {
  LeakCheck check(graceMs);
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  ::testing::TestPartResultArray results;
  check.OnTestStart(test);
  during();
  {
    ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check.OnTestEnd(test);
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) {
    const std::string message = results.GetTestPartResult(i).message();
    messages.push_back(message.substr(message.find('\n') + 1));  // after GoogleTest's "Failed"
  }
  return messages;
}

TEST(LeakCheck, ReportsEachKindLeftAliveAndNothingGivenBack) {
  std::unique_ptr<testing_support::MessageLogWnd> window;
  std::unique_ptr<CPen> pen;
  IDirectDraw7* dd = nullptr;
  HANDLE thread = nullptr;
  std::unique_ptr<QWidget> widget;
  const struct Row {
    const char* what;
    std::function<void()> make;
    std::function<void()> giveBack;
    std::vector<std::string> reported;
  } rows[] = {
      {"window",
       [&] { window = std::make_unique<testing_support::MessageLogWnd>(), window->CreateTopLevel(40, 30); },
       [&] { window->DestroyWindow(), window.reset(); },
       {"1 window was left alive", "1 Qt top-level widget was left alive"}},
      {"pens",
       [&] { pen = std::make_unique<CPen>(PS_SOLID, 1, RGB(1, 2, 3)); },
       [&] { pen.reset(); },
       {"1 GDI object was left alive"}},
      {"DirectDraw",
       [&] { ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK); },
       [&] { dd->Release(); },
       {"1 DirectDraw object was left alive"}},
      {"thread",
       [&] {
         thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &WaitForever, nullptr, 0, nullptr));
         ASSERT_NE(thread, nullptr);
       },
       [&] { TerminateThread(thread, 1), CloseHandle(thread); },
       {"1 thread was left alive"}},
      {"widget",
       [&] { widget = std::make_unique<QWidget>(); },
       [&] { widget.reset(); },
       {"1 Qt top-level widget was left alive"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Reported(row.make), row.reported) << row.what;
    row.giveBack();
    EXPECT_EQ(Reported([&] {
                row.make();
                row.giveBack();
              }),
              std::vector<std::string>{})
        << row.what;
  }
}

// A widget deleted later and a thread that ends by itself once the test is over are not left alive.
TEST(LeakCheck, WaitsForDeferredDeletionsAndEndingThreads) {
  HANDLE thread = nullptr;
  EXPECT_EQ(Reported(
                [&] {
                  (new QWidget)->deleteLater();
                  thread = reinterpret_cast<HANDLE>(_beginthreadex(
                      nullptr, 0, [](void*) -> unsigned { return 0; }, nullptr, CREATE_SUSPENDED, nullptr));
                  ASSERT_NE(thread, nullptr);
                  ResumeThread(thread);
                  CloseHandle(thread);
                },
                10000),
            std::vector<std::string>{});
}

}  // namespace
