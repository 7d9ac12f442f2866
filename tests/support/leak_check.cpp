/*
 * Compares counts of live objects taken before and after each test and reports a failure for each
 * kind that grew. The start hook stores a snapshot; the end hook drains events, takes another, and
 * polls for up to the grace period only if something is still left.
 */
#include "support/leak_check.h"

#include <QApplication>

#include "platform/ddraw/ddraw_testing.h"
#include "platform/gdi/gdi_testing.h"
#include "platform/win32/thread_testing.h"
#include "platform/win32/window_testing.h"
#include "support/event_loop.h"

namespace testing_support {
namespace {

// Pairs a printable name with a pointer to the matching counter, so one loop can serve all kinds.
// A new counter needs a row in the table below as well as a line in Now().
struct Kind {
  const char* name;
  int LeakCheck::Counts::*count;
};
constexpr Kind kKinds[] = {
    {"window", &LeakCheck::Counts::windows},        {"device context", &LeakCheck::Counts::deviceContexts},
    {"GDI object", &LeakCheck::Counts::gdiObjects}, {"DirectDraw object", &LeakCheck::Counts::directDrawObjects},
    {"thread", &LeakCheck::Counts::threads},        {"Qt top-level widget", &LeakCheck::Counts::topLevelWidgets},
};

// Kinds are compared one by one, so a drop in one cannot hide a rise in another.
bool NoneLeft(const LeakCheck::Counts& before, const LeakCheck::Counts& now) {
  for (const Kind& kind : kKinds)
    if (now.*kind.count > before.*kind.count) return false;
  return true;
}

}  // namespace

LeakCheck::Counts LeakCheck::Now() {
  Counts counts;
  counts.windows = platform::LiveWindowCountForTesting();
  counts.deviceContexts = platform::gdi::LiveDcCount();
  counts.gdiObjects = platform::gdi::LiveObjectCount();
  counts.directDrawObjects = platform::ddraw::LiveObjectCount();
  counts.threads = platform::LiveThreadCountForTesting();
  counts.topLevelWidgets = int(QApplication::topLevelWidgets().size());
  return counts;
}

void LeakCheck::OnTestStart(const ::testing::TestInfo&) { m_before = Now(); }

void LeakCheck::OnTestEnd(const ::testing::TestInfo&) {
  DrainEvents();
  // Not const, because each poll of the wait below overwrites it and the report then uses the
  // latest sample.
  Counts now = Now();
  // A worker whose handle was given back may still be finishing, and what it posts on its way out
  // has to be handled.
  if (!NoneLeft(m_before, now)) WaitUntil([&] { return NoneLeft(m_before, now = Now()); }, m_graceMs);
  for (const Kind& kind : kKinds) {
    const int left = now.*kind.count - m_before.*kind.count;
    if (left > 0) ADD_FAILURE() << left << " " << kind.name << (left == 1 ? " was" : "s were") << " left alive";
  }
}

}  // namespace testing_support
