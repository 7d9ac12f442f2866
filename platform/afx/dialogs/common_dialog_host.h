#pragma once
// What the file dialog hands the toolkit side (dialogs_backend.h). Internal to the platform's
// dialog files; the Qt side lives in platform/qt/afx/dialogs/.

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/dialogs/file_dialog.h"
#include "platform/win32/types.h"

namespace platform {

struct FileDialogParams {
  CString title;
  const std::vector<CFileDialog::Filter>& filters;  // the first is selected
  CString fileName;                                 // proposed at first
  CString defaultExt;                               // without its dot
  BOOL bOpen;
  DWORD dwFlags;
};

}  // namespace platform
