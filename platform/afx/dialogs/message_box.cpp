#include "platform/afx/dialogs/message_box.h"

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/resources/framework_strings.h"

namespace platform {
namespace {
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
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
  if (Handler()) return Handler()(call);
  if (UnattendedHandler()) return UnattendedHandler()(call);
  return RunMessageBox(call);
}

void SetMessageBoxHandlerForTesting(MessageBoxHandler handler) { Handler() = std::move(handler); }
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
