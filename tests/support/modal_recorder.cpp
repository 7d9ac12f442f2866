/*
 * Routes modal requests into a recorder through a handler that captures this, so the destructor
 * must clear the handler before the members it uses die.
 */
#include "support/modal_recorder.h"

#include "platform/afx/dialogs/modal_seam_testing.h"

namespace testing_support {

ModalRecorder::ModalRecorder() {
  platform::SetModalHandlerForTesting([this](const platform::ModalRequest& request, platform::ModalAnswer& reply) {
    requests.push_back(request);
    reply.result = IDCANCEL;
    if (answer) answer(request, reply);
    return true;
  });
}

ModalRecorder::~ModalRecorder() { platform::SetModalHandlerForTesting(nullptr); }

}  // namespace testing_support
