/*
 * Lets the user pick which kind of document to create and hands back the matching template. The
 * constructor keeps the templates that have a file-new name, and DoModal lists them in that same
 * order, so the index that comes back, from the test seam or the toolkit's dialog, picks the
 * template directly.
 */
#include "platform/afx/docmgr/new_type_dialog.h"

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/resources/framework_strings.h"

CNewTypeDlg::CNewTypeDlg(const std::vector<CDocTemplate*>& templates) {
  CString name;
  for (CDocTemplate* pTemplate : templates) {
    if (pTemplate->GetDocString(name, CDocTemplate::fileNewName)) m_templates.push_back(pTemplate);
  }
}

INT_PTR CNewTypeDlg::DoModal() {
  platform::ModalRequest request;
  request.kind = platform::ModalRequest::Kind::kNewChooser;
  AfxLoadString(AFX_IDS_NEWTYPE_CAPTION, request.title);
  for (CDocTemplate* pTemplate : m_templates) {
    CString name;
    pTemplate->GetDocString(name, CDocTemplate::fileNewName);
    request.entries.push_back(name);
  }
  request.selected = m_templates.empty() ? -1 : 0;

  int selected = request.selected;
  platform::ModalAnswer answer;
  if (platform::TestAnswersModal(request, answer)) {
    if (answer.result != IDOK) return IDCANCEL;
    selected = answer.selected;
  } else if (!platform::DialogsToolkit().RunNewTypeDialog(request.title, request.entries, selected)) {
    return IDCANCEL;
  }
  // An empty list starts at -1, so it ends here as a cancel even after an OK; IDOK is returned
  // only with a template set.
  if (selected < 0 || std::size_t(selected) >= m_templates.size()) return IDCANCEL;
  m_pSelectedTemplate = m_templates[std::size_t(selected)];
  return IDOK;
}
