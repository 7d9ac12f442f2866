#pragma once
// The framework's application-level tests: an application with a shown MDI main frame and two
// document templates, Sort then Life, over the test's own document and view classes. Message boxes
// are answered with OK and modal dialogs are cancelled unless the test answers them; both are
// recorded. After each test every document is closed and the main frame destroyed, and no window
// or top-level widget may be left.

#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/app/winapp.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "support/message_box_recorder.h"
#include "support/modal_recorder.h"

namespace testing_support {

class MdiAppTest : public ::testing::Test {
 protected:
  explicit MdiAppTest(const char* appName) : app(appName) {}

  // Derived fixtures call these first in their own SetUp and TearDown.
  void SetUp() override;
  void TearDown() override;

  // Loads the main frame from the menu, strings and accelerators of `mainFrameId`, makes it the
  // application's main window and shows it; then adds the two templates, Sort first.
  void StartApp(UINT mainFrameId, CDocTemplate* sort, CDocTemplate* life);

  CWinApp app;
  CMDIFrameWnd* mainFrame = nullptr;
  CDocTemplate* sortTemplate = nullptr;
  CDocTemplate* lifeTemplate = nullptr;

  MessageBoxRecorder boxRecorder;
  ModalRecorder modalRecorder;
  std::vector<MessageBoxCall>& boxes = boxRecorder.calls;
  std::vector<platform::ModalRequest>& modals = modalRecorder.requests;
  // Answers the modal dialogs; unset, each dialog is cancelled.
  ModalRecorder::Answer& answer = modalRecorder.answer;

 private:
  int m_nWindowsBefore = 0;
  int m_nWidgetsBefore = 0;
};

}  // namespace testing_support
