// Where a frame meets the application: the recent files its menu lists, and the main frame
// closing every document of the application as it closes.
#include <vector>

#include "platform/afx/app/winapp.h"
#include "platform/afx/docmgr/recent_file_list.h"
#include "platform/afx/frames/frame_menu.h"
#include "platform/afx/frames/frame_wnd.h"

void CFrameWnd::RefreshRecentFiles() {
  if (!m_pMenu) return;
  std::vector<CString> texts;
  CWinApp* app = AfxGetApp();
  if (CRecentFileList* list = app ? app->m_pRecentFileList : nullptr) {
    for (int i = 0; i < list->GetSize(); ++i) {
      CString text = list->GetMenuText(i);
      if (text.IsEmpty()) break;  // the used entries come first
      texts.push_back(text);
    }
  }
  m_pMenu->SetRecentFiles(texts);
}

BOOL CFrameWnd::CloseDocumentWindows() {
  CWinApp* app = AfxGetApp();
  if (!app->SaveAllModified()) return FALSE;
  app->CloseAllDocuments(FALSE);
  return TRUE;
}
