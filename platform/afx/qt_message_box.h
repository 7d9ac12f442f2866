#pragma once
// Qt side of message boxes.

#include "platform/afx/message_box.h"

namespace platform::qt {
int RunMessageBox(const MessageBoxCall& call);
}
