// The platform's entry: the toolkit's application object, then the program's application.
#include <QApplication>

#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/wnd.h"

int AfxWinMain(int argc, char** argv) {
  QApplication application(argc, argv);  // takes the toolkit's own options out of argv
  CWinApp* app = AfxGetApp();
  if (app == nullptr || !AfxWinInit(argc, argv)) return -1;
  if (!app->InitInstance()) {
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->GetSafeHwnd() != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
