#pragma once
// Message boxes. Every box of the program and of the framework goes through ShowMessageBox, which
// a test can replace to record the text, icon and buttons and answer at once.

#include <functional>

#include "platform/afx/core/cstring.h"
#include "platform/win32/messages.h"
#include "platform/win32/types.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;

constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxCall {
  CString text;
  CString caption;
  UINT type;  // buttons | icon
};

namespace platform {
// Shows a modal box and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
int ShowMessageBox(const MessageBoxCall& call);
using MessageBoxHandler = std::function<int(const MessageBoxCall&)>;
namespace detail {
// The handler a test put in place (message_box_testing.h); empty in the program.
MessageBoxHandler& MessageBoxTestHandler();
}  // namespace detail
// For a program without windows on screen (AfxConsoleMain), where no one could answer a box: while
// set, a box that no test handler takes is given to this handler instead of being shown.
void SetUnattendedMessageBoxHandler(MessageBoxHandler handler);
// The caption of the application's boxes (its name once the application has set it).
void SetMessageBoxCaption(const CString& caption);
CString& Caption();
}  // namespace platform

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// Shows string nIDPrompt in the application's message box.
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = UINT(-1));
