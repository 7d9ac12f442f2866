#pragma once
// The tests' side of the message-box seam.

#include "platform/afx/dialogs/message_box.h"

namespace platform {
// While set, every box is answered by the handler instead of being shown.
void SetMessageBoxHandlerForTesting(MessageBoxHandler handler);
}  // namespace platform
