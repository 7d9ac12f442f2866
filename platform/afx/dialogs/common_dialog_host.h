#pragma once
// What the message boxes and the common dialogs ask of the toolkit side: each is shown modally
// and reports what the user chose. Internal to the platform's dialog files; the Qt side lives in
// platform/qt/afx/dialogs/. Tests answer these dialogs earlier, through the modal and
// message-box seams, so these run only when a person is there to answer.

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/dialogs/file_dialog.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/win32/types.h"

namespace platform {

// The pressed button: IDOK, IDCANCEL, IDYES or IDNO.
int RunMessageBox(const MessageBoxCall& call);

// Runs the colour chooser from start with the sixteen custom colours (updated from the dialog
// when it closes). true with the chosen colour, false when the user cancelled.
bool RunColorDialog(COLORREF start, COLORREF* customColors, COLORREF& chosen);

struct FileDialogParams {
  CString title;
  const std::vector<CFileDialog::Filter>& filters;  // the first is selected
  CString fileName;                                 // proposed at first
  CString defaultExt;                               // without its dot
  BOOL bOpen;
  DWORD dwFlags;
};
// true with the chosen path, false when the user cancelled.
bool RunFileDialog(const FileDialogParams& params, CString& path);

// Lists the names in their order (unsorted) with entry `selected` selected; true with the chosen
// entry in `selected` on OK, false on Cancel.
bool RunNewTypeDialog(const CString& title, const std::vector<CString>& names, int& selected);
// Likewise for the Select Window dialog's list of window captions.
bool RunSelectWindowDialog(const CString& title, const std::vector<CString>& captions, int& selected);

}  // namespace platform
