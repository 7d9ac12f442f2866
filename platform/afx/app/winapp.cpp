// The application object: its registration, its start (the command line, its name, the shell
// command it asks for), its settings, its documents and its standard commands.
#include "platform/afx/app/winapp.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/afx/app/app_backend.h"
#include "platform/afx/app/profile_store.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/doc_manager.h"
#include "platform/afx/docmgr/recent_file_list.h"
#include "platform/afx/frames/wnd.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/gdi/image_memory.h"
#include "platform/win32/messages.h"
#include "platform/win32/quit.h"

IMPLEMENT_DYNAMIC(CWinApp, CDocApp)

BEGIN_MESSAGE_MAP(CWinApp, CDocApp)
  ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
  ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

// Set by the constructor and cleared by the destructor, so the application object must exist
// before AfxWinInit runs.
CWinApp* g_app = nullptr;

// The program's arguments without argv[0], stored by AfxWinInit for ParseCommandLine. Being a
// function's static, the list is made at its first use.
std::vector<CString>& Arguments() {
  static std::vector<CString> arguments;
  return arguments;
}

constexpr const char* kFileSection = "Recent File List";
constexpr const char* kFileEntry = "File%d";
constexpr const char* kPreviewSection = "Settings";
constexpr const char* kPreviewEntry = "PreviewPages";

// Without a registry key the application's name serves as the organisation too: a null key with
// "Life" gives {"Life", "Life"}.
afx::ProfileLocation Location(LPCTSTR registryKey, LPCTSTR profileName) {
  CString application = profileName ? profileName : "";
  CString organization = registryKey && *registryKey ? CString(registryKey) : application;
  return {organization, application};
}

}  // namespace

// Without a name here m_strAppName stays empty, and AfxWinInit looks for one.
CWinApp::CWinApp(LPCTSTR lpszAppName) : m_nCmdShow(SW_SHOWNORMAL) {
  g_app = this;
  if (lpszAppName != nullptr) SetAppName(lpszAppName);
}

CWinApp::~CWinApp() {
  delete m_pDocManager;
  delete m_pRecentFileList;
  // Only the object still registered clears the pointer, so the end of an earlier one leaves a
  // later one in place.
  if (g_app == this) g_app = nullptr;
}

void CWinApp::SetAppName(const CString& name) {
  m_strAppName = name;
  // Both pointers are taken from m_strAppName, so the string must be assigned first, and a new
  // name has to go through this method to keep them valid.
  m_pszAppName = m_strAppName;
  m_pszProfileName = m_pszAppName;
  platform::SetMessageBoxCaption(m_strAppName);
}

BOOL CWinApp::InitInstance() { return TRUE; }

// The update messages go out in the first pass only, to the main window and then to its
// descendants. The FALSE ends the loop in Run; an override that returns TRUE is called again with
// the next count.
BOOL CWinApp::OnIdle(LONG lCount) {
  if (lCount <= 0 && m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr) {
    m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
  }
  return FALSE;
}

int CWinApp::Run() {
  // Each idle call counts passes from 0 until OnIdle returns FALSE; an override that never does so
  // would keep the event loop from going on. The exit code is stored before ExitInstance, which
  // returns it.
  m_nExitCode = afx::AppToolkit().RunEventLoop([this] {
    for (LONG lCount = 0; OnIdle(lCount); ++lCount) {
    }
  });
  return ExitInstance();
}

int CWinApp::ExitInstance() {
  // The settings are written here, once the event loop has ended, so an override must call this
  // method to keep them.
  SaveStdProfileSettings();
  return m_nExitCode;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  // The manager is made when first needed. Until then the other methods take its absence as no
  // templates and no documents.
  if (m_pDocManager == nullptr) m_pDocManager = new CDocManager;
  m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
  return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const {
  // There is no null test here: rPosition must be a non-null position from
  // GetFirstDocTemplatePosition, which shows that a manager exists.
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

// With no manager there is nothing to save, and TRUE lets the caller go on closing.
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
    // The main window is asked to close by message, so its own WM_CLOSE handling runs; with no
    // window the loop is ended directly.
    m_pMainWnd->SendMessage(WM_CLOSE);
  } else {
    PostQuitMessage(0);
  }
}

void CWinApp::OnOpenRecentFile(UINT nID) {
  // The command ids run in step with the list: ID_FILE_MRU_FILE1 + 2 is index 2, the third file.
  // The map covers 16 ids and the list may be shorter, hence the size test.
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

BOOL AfxWinInit(int argc, char** argv) {
  // This comes first, ahead of the test for an application object, so it takes effect even when
  // FALSE is returned.
  platform::KeepImagesInMappingsOfTheirOwn();
  Arguments().clear();
  for (int i = 1; i < argc; ++i) Arguments().emplace_back(argv[i]);
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  if (app->m_strAppName.IsEmpty()) {
    CString name;
    // The title resource is preferred; failing that, the last part of argv[0] is used, so
    // "/usr/bin/life" gives "life".
    if (!AfxLoadString(AFX_IDS_APP_TITLE, name) && argc > 0 && argv[0] != nullptr) {
      std::string program = argv[0];
      name = CString(program.substr(program.find_last_of('/') + 1));
    }
    app->SetAppName(name);
  } else {
    // Setting the same name again brings the pointers and the message box caption into line with
    // m_strAppName.
    app->SetAppName(app->m_strAppName);
  }
  return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  const std::vector<CString>& arguments = Arguments();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const char* param = arguments[i];
    // A lone "-" is passed on as a file name. A '/' also begins an absolute path, so it marks a
    // flag only when IsKnownFlag accepts what follows it.
    const BOOL bFlag =
        (param[0] == '-' && param[1] != '\0') || (param[0] == '/' && CCommandLineInfo::IsKnownFlag(param + 1));
    rCmdInfo.ParseParam(bFlag ? param + 1 : param, bFlag, i + 1 == arguments.size());
  }
}

// TRUE means the program should go on to its event loop, FALSE that it should end.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      if (rCmdInfo.m_bRunEmbedded || rCmdInfo.m_bRunAutomated) return TRUE;
      // Through the map, so that the program's own File New handler is the one used.
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen: {
      // Each file opens as a document of its own; the program goes on if any of them opened.
      bool opened = OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
      // The call stands to the left of ||, so it runs for each further file; the other way round,
      // the first success would skip the rest.
      for (const CString& more : rCmdInfo.m_moreFileNames) opened = OpenDocumentFile(more) != nullptr || opened;
      return opened;
    }
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      // Set before the document is opened, so that a frame shown with m_nCmdShow stays hidden.
      m_nCmdShow = SW_HIDE;
      if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr || m_pMainWnd == nullptr) return FALSE;
      // SendMessage returns once the command has been handled, so the pointer to the caller's
      // object is set only for that time and cleared before returning.
      m_pCmdInfo = &rCmdInfo;
      m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
      m_pCmdInfo = nullptr;
      return FALSE;  // printing was all that was asked
    }
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
      return FALSE;  // the program registers nothing with the system
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
    default:
      return TRUE;
  }
}

// The key is part of where settings are kept, so it must be set before LoadStdProfileSettings
// reads them.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey;
  m_pszRegistryKey = m_strRegistryKey;
  m_pszProfileName = m_pszAppName;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  // An earlier list is dropped, so a second call starts afresh. With nMaxMRU 0 the pointer stays
  // null, which the other methods take as no list.
  delete m_pRecentFileList;
  m_pRecentFileList = nullptr;
  if (nMaxMRU != 0) {
    m_pRecentFileList = new CRecentFileList(1, kFileSection, kFileEntry, int(nMaxMRU));
    m_pRecentFileList->ReadList();
  }
  m_nNumPreviewPages = GetProfileInt(kPreviewSection, kPreviewEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->WriteList();
  if (m_nNumPreviewPages != 0) WriteProfileInt(kPreviewSection, kPreviewEntry, int(m_nNumPreviewPages));
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  std::optional<CString> value =
      afx::AppToolkit().ReadProfileValue(Location(m_pszRegistryKey, m_pszProfileName), lpszSection, lpszEntry);
  // strtol would read an empty text as 0 with end at the terminator, so it is turned away here and
  // gives the default.
  if (!value || value->IsEmpty()) return UINT(nDefault);
  char* end = nullptr;
  long number = std::strtol(*value, &end, 10);
  // The whole text must be a number: "12" gives 12, while "12px" stops at 'p' and gives the
  // default.
  return *end == '\0' ? UINT(number) : UINT(nDefault);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
  std::optional<CString> value =
      afx::AppToolkit().ReadProfileValue(Location(m_pszRegistryKey, m_pszProfileName), lpszSection, lpszEntry);
  // The default stands in only for a missing entry; one stored as an empty text comes back empty.
  return value ? *value : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  // Kept as decimal text, which GetProfileInt parses back.
  return WriteProfileString(lpszSection, lpszEntry, std::to_string(nValue).c_str());
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  const afx::ProfileLocation where = Location(m_pszRegistryKey, m_pszProfileName);
  // A null entry removes the whole section and a null value just the entry, so the entry has to be
  // tested first.
  if (lpszEntry == nullptr) return afx::AppToolkit().RemoveProfileSection(where, lpszSection);
  if (lpszValue == nullptr) return afx::AppToolkit().RemoveProfileValue(where, lpszSection, lpszEntry);
  return afx::AppToolkit().WriteProfileValue(where, lpszSection, lpszEntry, lpszValue);
}
