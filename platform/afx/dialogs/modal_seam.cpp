/*
 * Keeps one handler and puts modal requests to it; with none set the result is false and the
 * dialog runs normally.
 */
#include "platform/afx/dialogs/modal_seam.h"

namespace platform {

ModalHandler& detail::ModalTestHandler() {
  static ModalHandler handler;
  return handler;
}

bool TestAnswersModal(const ModalRequest& request, ModalAnswer& answer) {
  const ModalHandler& handler = detail::ModalTestHandler();
  return handler && handler(request, answer);
}

}  // namespace platform
