#pragma once
// Modal dialogs in tests: while a recorder lives, every modal dialog is recorded and answered at
// once by the test's answer, or cancelled when the test gives none.

#include <functional>
#include <vector>

#include "platform/afx/dialogs/modal_seam.h"

namespace testing_support {

class ModalRecorder {
 public:
  using Answer = std::function<void(const platform::ModalRequest&, platform::ModalAnswer&)>;

  ModalRecorder();
  ~ModalRecorder();
  ModalRecorder(const ModalRecorder&) = delete;
  ModalRecorder& operator=(const ModalRecorder&) = delete;

  // The dialogs asked for so far, oldest first.
  std::vector<platform::ModalRequest> requests;
  // Fills in the reply, which starts as a cancel; unset, every dialog is cancelled.
  Answer answer;
};

}  // namespace testing_support
