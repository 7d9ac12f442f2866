#pragma once
// Qt side of the file dialogs.

#include <vector>

#include "platform/afx/file_dialog.h"

namespace platform::qt {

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

}  // namespace platform::qt
