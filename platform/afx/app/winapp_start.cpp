// The start of the program: its command line, its name, and the shell command it asks for.
#include <string>
#include <vector>

#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/wnd.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/gdi/image_memory.h"
#include "platform/win32/messages.h"

namespace {
// The list is built on first use and shared: AfxWinInit fills it and ParseCommandLine reads it.
std::vector<CString>& Arguments() {
  static std::vector<CString> arguments;
  return arguments;
}
}  // namespace

BOOL AfxWinInit(int argc, char** argv) {
  platform::KeepImagesInMappingsOfTheirOwn();
  // Clearing first lets a second call replace the arguments instead of adding to them. They are
  // recorded even when there is no application and the call returns FALSE.
  Arguments().clear();
  for (int i = 1; i < argc; ++i) Arguments().emplace_back(argv[i]);
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  if (app->m_strAppName.IsEmpty()) {
    CString name;
    if (!AfxLoadString(AFX_IDS_APP_TITLE, name) && argc > 0 && argv[0] != nullptr) {
      std::string program = argv[0];
      // "/usr/bin/editor" gives "editor". Without a slash find_last_of returns npos, and npos + 1
      // wraps to 0, which keeps the whole string.
      name = CString(program.substr(program.find_last_of('/') + 1));
    }
    app->SetAppName(name);
  } else {
    app->SetAppName(app->m_strAppName);
  }
  return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  const std::vector<CString>& arguments = Arguments();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const char* param = arguments[i];
    // A lone "-" counts as an ordinary parameter. On this platform a slash also begins an absolute
    // path, so "/tmp/a.txt" is a file unless IsKnownFlag accepts "tmp/a.txt".
    const BOOL bFlag =
        (param[0] == '-' && param[1] != '\0') || (param[0] == '/' && CCommandLineInfo::IsKnownFlag(param + 1));
    rCmdInfo.ParseParam(bFlag ? param + 1 : param, bFlag, i + 1 == arguments.size());
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      if (rCmdInfo.m_bRunEmbedded || rCmdInfo.m_bRunAutomated) return TRUE;
      // Through the map, so that the program's own File New handler is the one used.
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      // OnFileNew returns nothing, so the existence of a main window is what decides whether the
      // program goes on.
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      // This has to be set before the document is opened, since opening it may create and show the
      // main window.
      m_nCmdShow = SW_HIDE;
      if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr || m_pMainWnd == nullptr) return FALSE;
      // The pointer is borrowed from the caller and is set just for the SendMessage call, which
      // returns after the command has been handled.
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
