#pragma once
// Message boxes in tests: while a recorder lives, every box is recorded and answered at once
// instead of being shown.

#include <string>
#include <vector>

#include "platform/afx/dialogs/message_box.h"

namespace testing_support {

class MessageBoxRecorder {
 public:
  // Answers every box with `answer` (IDOK, IDCANCEL, IDYES, IDNO) until told otherwise.
  explicit MessageBoxRecorder(int answer = IDOK);
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // The button the next boxes are answered with.
  void AnswerWith(int answer) { m_answer = answer; }

  // The boxes shown so far, oldest first, in full and by their texts alone. Tests may clear
  // either (Clear empties both).
  std::vector<MessageBoxCall> calls;
  std::vector<std::string> texts;

  const std::vector<std::string>& Texts() const { return texts; }
  std::vector<UINT> Types() const;
  void Clear();

 private:
  int m_answer;
};

}  // namespace testing_support
