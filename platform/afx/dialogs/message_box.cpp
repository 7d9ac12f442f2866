/*
 * Gives each message box to the first taker: the test handler, then the unattended handler, then
 * the toolkit. AfxMessageBox reads the shared caption when the box is raised, so a later change
 * affects only later boxes.
 */
#include "platform/afx/dialogs/message_box.h"

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/resources/framework_strings.h"

namespace platform {

// A static inside the function is constructed on first use, so it can be reached even while other
// globals are still being initialised.
MessageBoxHandler& detail::MessageBoxTestHandler() {
  static MessageBoxHandler handler;
  return handler;
}

namespace {
MessageBoxHandler& UnattendedHandler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

CString& Caption() {
  static CString caption;
  return caption;
}

int ShowMessageBox(const MessageBoxCall& call) {
  if (const MessageBoxHandler& test = detail::MessageBoxTestHandler()) return test(call);
  if (UnattendedHandler()) return UnattendedHandler()(call);
  return DialogsToolkit().RunMessageBox(call);
}

// An empty handler tests as false, so setting one makes boxes go to the toolkit again.
void SetUnattendedMessageBoxHandler(MessageBoxHandler handler) { UnattendedHandler() = std::move(handler); }
void SetMessageBoxCaption(const CString& caption) { Caption() = caption; }
}  // namespace platform

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
  return platform::ShowMessageBox(MessageBoxCall{CString(lpszText), platform::Caption(), nType});
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  AfxLoadString(nIDPrompt, text);
  return AfxMessageBox(text, nType, nIDHelp);
}
