/*
 * Replaces the handler that ShowMessageBox tries first; an empty one removes it.
 */
#include "platform/afx/dialogs/message_box_testing.h"

namespace platform {
void SetMessageBoxHandlerForTesting(MessageBoxHandler handler) { detail::MessageBoxTestHandler() = std::move(handler); }
}  // namespace platform
