// Using the platform before a backend is installed ends the program with a message that says so,
// for every area, instead of a crash somewhere inside it.
#include "platform/afx/backend/backend.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/win32/quit.h"

namespace {

struct Use {
  const char* what;
  std::function<void()> call;
  const char* area;  // named in the message
};

TEST(Backend, EveryAreaUsedWithoutABackendEndsWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Use uses[] = {
      {"PostQuitMessage", [] { PostQuitMessage(0); }, "the window system"},
      {"app", [] { afx::AppToolkit(); }, "the settings store or the event loop"},
      {"frames", [] { platform::FramesToolkit(); }, "the frame windows"},
      {"bars", [] { platform::BarsToolkit(); }, "the control bars"},
      {"dialogs", [] { platform::DialogsToolkit(); }, "the dialogs"},
      {"print", [] { platform::PrintToolkit(); }, "printing"},
  };
  for (const Use& use : uses) {
    SCOPED_TRACE(use.what);
    EXPECT_DEATH(
        {
          platform::UninstallBackend();
          use.call();
        },
        std::string(use.area) + " was used before a toolkit backend was installed");
  }
}

}  // namespace
