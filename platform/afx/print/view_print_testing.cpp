/*
 * Replaces the single observer told of printed pages; an empty one turns the reports off.
 */
#include "platform/afx/frames/frame_testing.h"

namespace platform {
void SetPrintedPageObserverForTesting(PrintedPageObserver observer) {
  detail::PrintedPageTestObserver() = std::move(observer);
}
}  // namespace platform
