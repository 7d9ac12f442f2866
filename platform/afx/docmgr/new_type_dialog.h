#pragma once
// The document-type chooser of File New: a dialog titled "New" listing the file-new names of the
// templates, in registration order and unsorted, with the first one selected. It first offers
// itself to the modal test seam (Kind::kNewChooser, the names as entries).

#include <vector>

#include "platform/win32/messages.h"
#include "platform/win32/types.h"

class CDocTemplate;

class CNewTypeDlg {
 public:
  // Templates without a file-new name are not listed.
  explicit CNewTypeDlg(const std::vector<CDocTemplate*>& templates);

  // IDOK with a type chosen, or IDCANCEL.
  INT_PTR DoModal();
  // The chosen template after IDOK.
  CDocTemplate* m_pSelectedTemplate = nullptr;

 private:
  std::vector<CDocTemplate*> m_templates;
};
