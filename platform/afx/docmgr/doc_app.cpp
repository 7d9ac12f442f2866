/*
 * Finds the application by casting the framework's thread object to CDocApp.
 */
#include "platform/afx/docmgr/doc_app.h"

IMPLEMENT_DYNAMIC(CDocApp, CWinThread)

CDocApp::CDocApp() = default;

CDocApp* AfxGetDocApp() { return dynamic_cast<CDocApp*>(AfxGetThread()); }
