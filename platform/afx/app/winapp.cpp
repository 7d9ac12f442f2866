// The application object: its registration, its documents and its standard commands.
#include "platform/afx/app/winapp.h"

#include "platform/afx/app/app_backend.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/doc_manager.h"
#include "platform/afx/docmgr/recent_file_list.h"
#include "platform/afx/frames/wnd.h"
#include "platform/win32/quit.h"

IMPLEMENT_DYNAMIC(CWinApp, CDocApp)

BEGIN_MESSAGE_MAP(CWinApp, CDocApp)
  ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
  ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_nCmdShow(SW_SHOWNORMAL) {
  g_app = this;
  if (lpszAppName != nullptr) SetAppName(lpszAppName);
}

CWinApp::~CWinApp() {
  delete m_pDocManager;
  delete m_pRecentFileList;
  if (g_app == this) g_app = nullptr;
}

void CWinApp::SetAppName(const CString& name) {
  m_strAppName = name;
  m_pszAppName = m_strAppName;
  m_pszProfileName = m_pszAppName;
  platform::SetMessageBoxCaption(m_strAppName);
}

BOOL CWinApp::InitInstance() { return TRUE; }

BOOL CWinApp::OnIdle(LONG lCount) {
  if (lCount <= 0 && m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr) {
    m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
  }
  return FALSE;
}

int CWinApp::Run() {
  m_nExitCode = afx::AppToolkit().RunEventLoop([this] {
    for (LONG lCount = 0; OnIdle(lCount); ++lCount) {
    }
  });
  return ExitInstance();
}

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return m_nExitCode;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (m_pDocManager == nullptr) m_pDocManager = new CDocManager;
  m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
  return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const {
  return m_pDocManager->GetNextDocTemplate(rPosition);
}

int CWinApp::GetOpenDocumentCount() const { return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0; }

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
  if (m_pDocManager == nullptr) m_pDocManager = new CDocManager;
  return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified() { return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew() {
  if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
  if (m_pDocManager) m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd != nullptr) {
    m_pMainWnd->SendMessage(WM_CLOSE);
  } else {
    PostQuitMessage(0);
  }
}

void CWinApp::OnOpenRecentFile(UINT nID) {
  const int index = int(nID - ID_FILE_MRU_FILE1);
  if (m_pRecentFileList == nullptr || index >= m_pRecentFileList->GetSize()) return;
  const CString path = (*m_pRecentFileList)[index];
  if (path.IsEmpty()) return;
  if (OpenDocumentFile(path) == nullptr) m_pRecentFileList->Remove(index);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  const int index = int(pCmdUI->m_nID - ID_FILE_MRU_FILE1);
  pCmdUI->Enable(m_pRecentFileList != nullptr && index < m_pRecentFileList->GetSize() &&
                 !(*m_pRecentFileList)[index].IsEmpty());
}

CWinApp* AfxGetApp() { return g_app; }
