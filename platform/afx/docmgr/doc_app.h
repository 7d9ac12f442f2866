#pragma once
// CDocApp: the application as the document machinery sees it; CWinApp derives from it. The
// documents and the document manager reach the application through it, so that a program's own
// versions of these functions are used: opening a file the user chose, remembering a path in the
// recent-file list, the open and save dialogs, and the settings the recent-file list is kept in.

#include "platform/afx/core/cstring.h"
#include "platform/afx/frames/winthread.h"
#include "platform/win32/types.h"

class CDocTemplate;
class CDocument;

class CDocApp : public CWinThread {
  DECLARE_DYNAMIC(CDocApp)
 public:
  // See CDocManager::OpenDocumentFile.
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName) = 0;
  // The open or save dialog for the document machinery; see CDocManager::DoPromptFileName.
  virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                CDocTemplate* pTemplate) = 0;
  // Puts the path first in the recent-file list, when there is one.
  virtual void AddToRecentFileList(LPCTSTR lpszPathName) = 0;
  // The application's settings (see CWinApp), where the recent-file list is kept.
  virtual CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr) = 0;
  virtual BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) = 0;

 protected:
  CDocApp();
};

// The application, or null when none exists.
CDocApp* AfxGetDocApp();
