/*
 * Assembles the open dialog's filter list from the registered templates, runs the dialog and
 * passes back the chosen path; a cancelled dialog leaves fileName as it was.
 */
#include "app/kestrune_doc_manager.h"

#include "platform/afx/dialogs/file_dialog.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/resources/framework_strings.h"

BOOL CKestruneDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                           CDocTemplate* pTemplate) {
  if (!bOpenFileDialog || pTemplate != nullptr)
    return CDocManager::DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
  CString filter;
  for (CDocTemplate* each : m_templateList) {
    CString name, ext;
    // A template lacking either string is skipped whole, since names and patterns must stay in
    // pairs.
    if (each->GetDocString(name, CDocTemplate::filterName) && each->GetDocString(ext, CDocTemplate::filterExt))
      filter += name + "|*" + ext + "|";
  }
  filter += kLifePatternFilter;
  CString allFilter;
  AfxLoadString(AFX_IDS_ALLFILTER, allFilter);
  // The doubled bar ends the whole list.
  filter += allFilter + "|*.*||";

  CFileDialog dialog(TRUE, nullptr, fileName, lFlags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
  AfxLoadString(nIDSTitle, dialog.m_strTitle);
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}
