#pragma once
// A GoogleTest listener that fails every test leaving behind windows, GDI objects, DirectDraw
// objects, threads or Qt top-level widgets that were not alive when it started. It handles the
// pending events first (deferred deletions included) and gives threads on their way out a moment
// to end, so only what stays alive counts.

#include <gtest/gtest.h>

namespace testing_support {

class LeakCheck : public ::testing::EmptyTestEventListener {
 public:
  struct Counts {
    int windows = 0;
    int deviceContexts = 0;
    int gdiObjects = 0;
    int directDrawObjects = 0;
    int threads = 0;
    int topLevelWidgets = 0;
  };
  // What is alive now.
  static Counts Now();

  // graceMs: how long what is left may take to go before it counts as left alive.
  explicit LeakCheck(int graceMs = 2000) : m_graceMs(graceMs) {}

  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;

 private:
  int m_graceMs;
  Counts m_before;
};

}  // namespace testing_support
