// The platform's entry: the answers that need no window, the toolkit's application object (or
// one line when no display opens), one instance per session, the end signals, the Qt backend,
// then the program's application.
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <climits>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/afx/app/start_options.h"
#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/qt/afx/app/qt_display_guard.h"
#include "platform/qt/afx/app/qt_end_signals.h"
#include "platform/qt/afx/app/qt_single_instance.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_key_state.h"

namespace {

// What a start that only opens files (or nothing) would open, as absolute paths; nothing when it
// asks for anything else (printing, registering), which a running instance cannot do for it.
std::optional<std::vector<std::string>> FilesToHandOver(CWinApp& app) {
  CCommandLineInfo info;
  app.ParseCommandLine(info);
  if (info.m_bRunEmbedded || info.m_bRunAutomated) return std::nullopt;
  if (info.m_nShellCommand == CCommandLineInfo::FileNew) return std::vector<std::string>{};
  if (info.m_nShellCommand != CCommandLineInfo::FileOpen) return std::nullopt;
  std::vector<std::string> files{info.m_strFileName.str()};
  for (const CString& more : info.m_moreFileNames) files.push_back(more.str());
  // The folder as bytes, as the names are: a relative name means the same file to the first.
  std::vector<char> here(PATH_MAX + 1, '\0');
  if (getcwd(here.data(), here.size()) == nullptr) return std::nullopt;
  for (std::string& file : files)
    if (file.empty() || file[0] != '/') file.insert(0, "/").insert(0, here.data());
  return files;
}

// How often a request that came during a modal dialog looks again whether the dialog has ended.
constexpr int kLaterStartRetryMs = 200;

// A later start's request in the first instance: each file opens as a document of its own, the
// way the command line's do, and the main window comes to the front. While a modal dialog runs
// (a message box, the open dialog, a save prompt) the user could not open a file either: the
// request waits for the dialog to end.
void ServeLaterStart(const std::vector<std::string>& paths) {
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kLaterStartRetryMs, [paths] { ServeLaterStart(paths); });
    return;
  }
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  for (const std::string& path : paths) app->OpenDocumentFile(path.c_str());
  auto* frame = dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
  if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->ActivateFrame();
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
  if (std::optional<int> answered = AfxAnswerStartOption(argc, argv, std::cout)) return *answered;
  CWinApp* app = AfxGetApp();
  const QString appId = app != nullptr && app->m_pszAppId != nullptr ? QString(app->m_pszAppId) : QString();
  // The desktop entry's name: the Wayland app id, and what the desktop matches windows to.
  if (!appId.isEmpty()) QGuiApplication::setDesktopFileName(appId);
  std::optional<platform::qt::DisplayGuard> guard(std::in_place, argc > 0 ? argv[0] : nullptr);
  QApplication application(argc, argv);  // takes the toolkit's own options out of argv
  guard.reset();
  platform::qt::WatchKeyboardModifiers();
  platform::qt::QtBackend backend;
  platform::BackendInstallation installed(backend);
  if (app == nullptr || !AfxWinInit(argc, argv)) return -1;

  platform::qt::SingleInstance instance;
  if (std::optional<std::vector<std::string>> files = FilesToHandOver(*app))
    if (instance.Claim(appId, *files, ServeLaterStart) == platform::qt::SingleInstance::Role::kHandedOver) return 0;
  platform::qt::EndSignals endSignals;

  if (!app->InitInstance()) {
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->GetSafeHwnd() != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
