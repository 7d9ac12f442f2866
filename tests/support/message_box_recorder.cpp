/*
 * Installs a handler that records each message box and returns the preset answer.
 */
#include "support/message_box_recorder.h"

#include "platform/afx/dialogs/message_box_testing.h"

namespace testing_support {

MessageBoxRecorder::MessageBoxRecorder(int answer) : m_answer(answer) {
  // The handler captures this, so the destructor has to remove it before the recorder goes. It
  // reads m_answer at each call, so AnswerWith affects the next box.
  platform::SetMessageBoxHandlerForTesting([this](const MessageBoxCall& call) {
    calls.push_back(call);
    texts.push_back(call.text.str());
    return m_answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { platform::SetMessageBoxHandlerForTesting(nullptr); }

std::vector<UINT> MessageBoxRecorder::Types() const {
  std::vector<UINT> types;
  for (const MessageBoxCall& call : calls) types.push_back(call.type);
  return types;
}

void MessageBoxRecorder::Clear() {
  calls.clear();
  texts.clear();
}

}  // namespace testing_support
