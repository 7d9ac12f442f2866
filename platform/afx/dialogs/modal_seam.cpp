#include "platform/afx/dialogs/modal_seam.h"

namespace platform {
namespace {
ModalHandler& Handler() {
  static ModalHandler handler;
  return handler;
}
}  // namespace

void SetModalHandlerForTesting(ModalHandler handler) { Handler() = std::move(handler); }

bool AnswerModalForTesting(const ModalRequest& request, ModalAnswer& answer) {
  return Handler() && Handler()(request, answer);
}

}  // namespace platform
