/*
 * Replaces the handler that TestAnswersModal calls; an empty one removes it.
 */
#include "platform/afx/dialogs/modal_seam_testing.h"

namespace platform {
void SetModalHandlerForTesting(ModalHandler handler) { detail::ModalTestHandler() = std::move(handler); }
}  // namespace platform
