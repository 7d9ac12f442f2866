#pragma once
// The tests' side of the modal seam: answering modal dialogs without a person.

#include "platform/afx/dialogs/modal_seam.h"

namespace platform {
// While set, each modal dialog first asks the handler, which may answer it in the user's place.
void SetModalHandlerForTesting(ModalHandler handler);
}  // namespace platform
