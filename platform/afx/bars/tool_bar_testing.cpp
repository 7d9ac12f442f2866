/*
 * Swaps the observer that OnHideButton calls; an empty one silences it.
 */
#include "platform/afx/bars/control_bar_testing.h"

namespace platform {
void SetToolBarMessageObserverForTesting(ToolBarMessageObserver observer) {
  detail::ToolBarMessageTestObserver() = std::move(observer);
}
}  // namespace platform
