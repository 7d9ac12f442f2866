#pragma once
// CWinApp: the one application object of a program. It registers itself when it is constructed,
// so AfxGetApp() finds it from anywhere; before it exists (and in tests that make none) there is
// no application and no main window.
//
// The platform's entry point (AfxWinMain) completes it with the command line (AfxWinInit), calls
// InitInstance and then Run, which runs the event loop until the program ends and returns
// ExitInstance's exit code. The application owns its document manager (and through it the
// templates) and its recent-file list; it does not own m_pMainWnd. The windows and dialogs know
// it as a CWinThread, the document machinery as a CDocApp.
//
// Settings: after SetRegistryKey(key) the profile functions read and write the user's settings
// of organisation key and application m_pszAppName (on Linux an ini file in the user's config
// folder, "<key>/<app>.conf"). Without a key the organisation is the application's name too.

#include <memory>

#include "platform/afx/core/cmdtarget.h"
#include "platform/afx/core/cstring.h"
#include "platform/afx/core/position.h"
#include "platform/afx/docmgr/command_line.h"
#include "platform/afx/docmgr/doc_app.h"

class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class CWinApp : public CDocApp {
  DECLARE_DYNAMIC(CWinApp)
 public:
  // Without a name the application takes string AFX_IDS_APP_TITLE, else the program's file name
  // (when AfxWinInit runs).
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  // Deletes the document manager (and the templates) and the recent-file list.
  ~CWinApp() override;

  // The names the settings are kept under, and the caption of the application's message boxes.
  LPCTSTR m_pszAppName = nullptr;
  LPCTSTR m_pszRegistryKey = nullptr;
  LPCTSTR m_pszProfileName = nullptr;
  // The application's id on the desktop, reverse-DNS ("org.example.App"): the name of its desktop
  // entry, its Wayland app id and its name on the session bus, where the first start of a session
  // owns it and later starts hand their files to it. Null: no id, and every start runs alone.
  LPCTSTR m_pszAppId = nullptr;
  // How the main window is first shown (ShowWindow).
  int m_nCmdShow;
  // The print-preview page count of the settings ("Settings", "PreviewPages"; 0 when unset).
  UINT m_nNumPreviewPages = 0;

  CDocManager* m_pDocManager = nullptr;          // made by the first AddDocTemplate
  CRecentFileList* m_pRecentFileList = nullptr;  // made by LoadStdProfileSettings

  // The program's start: TRUE lets it run, FALSE ends it at once (ExitInstance still runs).
  virtual BOOL InitInstance();
  // The event loop: runs until PostQuitMessage, calling OnIdle whenever the loop has handled what
  // came in. Returns ExitInstance().
  virtual int Run();
  // Idle work after the events that have come in. Pass 0 sends WM_IDLEUPDATECMDUI to the main
  // window and all its descendants, which refresh their menu items and bars. TRUE asks for
  // another pass (with lCount + 1) before the loop waits again.
  virtual BOOL OnIdle(LONG lCount);
  // The program's end: writes the standard settings (the recent-file list). Returns the exit code.
  virtual int ExitInstance();

  // Documents. The application owns pTemplate from here on.
  void AddDocTemplate(CDocTemplate* pTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
  int GetOpenDocumentCount() const;
  // See CDocManager::OpenDocumentFile.
  CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
  // The open or save dialog for the document machinery; see CDocManager::DoPromptFileName.
  BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                        CDocTemplate* pTemplate) override;
  // Puts the path first in the recent-file list, when there is one.
  void AddToRecentFileList(LPCTSTR lpszPathName) override;
  // Asked before the main frame closes; FALSE when a document must stay.
  BOOL SaveAllModified();
  // Closes every document (the main frame calls it as it closes).
  void CloseAllDocuments(BOOL bEndSession);

  // Settings.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  // Reads the recent-file list of nMaxMRU entries (section "Recent File List", values "File1"
  // onwards; 0 keeps no list) and the print-preview page count.
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  // Writes the recent-file list and, when it is not 0, the print-preview page count.
  void SaveStdProfileSettings();
  UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
  CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr) override;
  // A null lpszValue removes the value; a null lpszEntry removes the whole section.
  BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
  BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override;

  // The command line that AfxWinInit recorded, into rCmdInfo.
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // FileNew: File New (nothing when the program was started embedded or for automation);
  // FileOpen: opens the file and then each of m_moreFileNames, FALSE only when none of them
  // opened; FilePrint and FilePrintTo: opens the file with the main window
  // hidden, prints it on the default or the named printer (ID_FILE_PRINT_DIRECT) and returns
  // FALSE, so that the program ends; AppRegister and AppUnregister: FALSE at once (there is
  // nothing to register); FileDDE and FileNothing: nothing. FALSE when the program must end.
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
  // The command line being carried out while ProcessShellCommand prints; null otherwise. The
  // printing code reads the printer it names.
  CCommandLineInfo* m_pCmdInfo = nullptr;

  // Standard commands. The program's map names the first three (&CWinApp::OnFileNew); Exit and
  // the recent files are in this class's own map.
  void OnFileNew();
  void OnFileOpen();
  // Runs the print-setup dialog.
  void OnFilePrintSetup();
  // Closes the main window (which ends the program), or ends the loop when there is none.
  void OnAppExit();

 protected:
  // ID_FILE_MRU_FILE1 + index: opens that entry; an entry that cannot be opened leaves the list.
  void OnOpenRecentFile(UINT nID);
  // An entry's command is enabled while the list has that entry.
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

  DECLARE_MESSAGE_MAP()

 private:
  friend BOOL AfxWinInit(int argc, char** argv);
  void SetAppName(const CString& name);

  CString m_strAppName;
  CString m_strRegistryKey;
  int m_nExitCode = 0;
};

// The application object, or null when none exists.
CWinApp* AfxGetApp();

// Records the program's arguments (without the program's own name) for ParseCommandLine and
// gives the application its name when it has none. The entry point calls it after the toolkit
// has taken its own options out of argv; tests call it to give a command line.
BOOL AfxWinInit(int argc, char** argv);
// The platform's entry: makes the toolkit's application, AfxWinInit, InitInstance (ExitInstance at
// once when it fails), then Run. main() calls it; its result is the program's exit code.
int AfxWinMain(int argc, char** argv);
