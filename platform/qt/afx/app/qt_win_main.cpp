// The platform's entry: the toolkit's application object and the Qt backend, then the program's
// application.
#include <QApplication>

#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/wnd.h"
#include "platform/qt/qt_backend.h"

int AfxWinMain(int argc, char** argv) {
  QApplication application(argc, argv);  // takes the toolkit's own options out of argv
  platform::qt::QtBackend backend;
  platform::BackendInstallation installed(backend);
  CWinApp* app = AfxGetApp();
  if (app == nullptr || !AfxWinInit(argc, argv)) return -1;
  if (!app->InitInstance()) {
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->GetSafeHwnd() != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
