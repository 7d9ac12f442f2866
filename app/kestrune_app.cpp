#include "app/kestrune_app.h"

#include "app/about_dlg.h"
#include "app/child_frame.h"
#include "app/kestrune_doc_manager.h"
#include "app/kestrune_doc_template.h"
#include "app/main_frame.h"
#include "app/pattern_files.h"
#include "doc/kestrune_doc.h"
#include "platform/afx/core/control_container.h"
#include "res/resource.h"
#include "view/kestrune_view.h"

namespace {
// Where the settings live: a key of their own under the user's settings, then the application's name.
constexpr char kRegistryKey[] = "Local AppWizard-Generated Applications";
constexpr UINT kRecentFileCount = 4;
// The desktop entry's name, the session-bus name and the Wayland app id: one for all three.
constexpr char kAppId[] = "org.kestrune.Kestrune";
}  // namespace

CKestruneApp::CKestruneApp() { m_pszAppId = kAppId; }

BEGIN_MESSAGE_MAP(CKestruneApp, CWinApp)
  ON_COMMAND(ID_APP_ABOUT, &CKestruneApp::OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
  ON_COMMAND(ID_OPEN_SORT, &CKestruneApp::OnOpenSort)
  ON_COMMAND(ID_OPEN_LIFE, &CKestruneApp::OnOpenLife)
  ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

BOOL CKestruneApp::InitInstance() {
  AfxEnableControlContainer();
  SetRegistryKey(kRegistryKey);
  LoadStdProfileSettings(kRecentFileCount);
  // Its open dialog offers the pattern files too.
  if (m_pDocManager == nullptr) m_pDocManager = new CKestruneDocManager;

  // Sort is registered first: it comes first in File New's chooser and the open dialog's filters,
  // and takes the files whose extension no template claims.
  AddDocTemplate(new CKestruneDocTemplate(IDR_SORTTYPE, RUNTIME_CLASS(CKestruneDoc), RUNTIME_CLASS(CChildFrame),
                                          RUNTIME_CLASS(CKestruneView)));
  AddDocTemplate(new CKestruneDocTemplate(IDR_LIFETYPE, RUNTIME_CLASS(CKestruneDoc), RUNTIME_CLASS(CChildFrame),
                                          RUNTIME_CLASS(CKestruneView)));

  auto* pMainFrame = new CMainFrame;
  if (!pMainFrame->LoadFrame(IDR_LIFETYPE, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    delete pMainFrame;
    return FALSE;
  }
  m_pMainWnd = pMainFrame;

  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew) cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
  if (!ProcessShellCommand(cmdInfo)) return FALSE;

  pMainFrame->ShowWindow(m_nCmdShow);
  pMainFrame->UpdateWindow();
  return TRUE;
}

BOOL CKestruneApp::OpenDocumentOfType(const CString& name) {
  POSITION pos = GetFirstDocTemplatePosition();
  while (pos != nullptr) {
    CDocTemplate* pTemplate = GetNextDocTemplate(pos);
    CString docName;
    pTemplate->GetDocString(docName, CDocTemplate::docName);
    if (docName.Compare(name) == 0) {
      // A failure to make the document has been shown by the template; the type exists all the same.
      pTemplate->OpenDocumentFile(nullptr, TRUE);
      return TRUE;
    }
  }
  return FALSE;
}

CDocument* CKestruneApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (lpszFileName != nullptr && *lpszFileName != '\0' && IsPatternFile(lpszFileName))
    return OpenPatternFile(lpszFileName);
  return CWinApp::OpenDocumentFile(lpszFileName);
}

void CKestruneApp::OnOpenSort() { OpenDocumentOfType("Sort"); }

void CKestruneApp::OnOpenLife() { OpenDocumentOfType("Life"); }

void CKestruneApp::OnAppAbout() {
  CAboutDlg aboutDlg;
  aboutDlg.DoModal();
}
