#pragma once
// CWinApp: the one application object of a program. It registers itself when it is constructed,
// so AfxGetApp() finds it from anywhere; before it exists (and in tests, which have none) there is
// no application and no main window.

#include "platform/afx/cmdtarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  CWinApp();
  ~CWinApp() override;

  // The application's main window, once the program has created it; not owned.
  CWnd* m_pMainWnd = nullptr;
  virtual CWnd* GetMainWnd();
};

// The application object, or null when none exists.
CWinApp* AfxGetApp();
// The application's main window, or null when there is no application or no main window yet.
CWnd* AfxGetMainWnd();
