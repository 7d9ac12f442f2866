/*
 * Sends a message box call to the installed handler or, when there is none, to the Qt box. The
 * handler and the caption are process-wide statics created on first use, so setting an empty
 * handler brings the Qt box back.
 */
#include "platform/afx/message_box.h"

#include "platform/afx/qt_message_box.h"

namespace platform {
namespace {
MessageBoxHandler& Handler() {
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
  return qt::RunMessageBox(call);
}

void SetMessageBoxHandlerForTesting(MessageBoxHandler handler) { Handler() = std::move(handler); }
void SetMessageBoxCaption(const CString& caption) { Caption() = caption; }
}  // namespace platform

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
  return platform::ShowMessageBox(MessageBoxCall{CString(lpszText), platform::Caption(), nType});
}
