/*
 * Keeps the current application object in a file-local pointer that the global lookups read.
 */
#include "platform/afx/winapp.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // A later object may have taken over the pointer; destroying an older one must not clear it.
  if (g_app == this) g_app = nullptr;
}

CWnd* CWinApp::GetMainWnd() { return m_pMainWnd; }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() {
  CWinApp* app = AfxGetApp();
  return app ? app->GetMainWnd() : nullptr;
}
