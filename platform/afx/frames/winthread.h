#pragma once
// CWinThread: the user-interface thread's object, the base of the application (CWinApp). It holds
// what the windows and dialogs need of the application: its main window, and the last stop of
// the command route (a frame offers a command it has not handled to this object's map). It
// registers itself when it is constructed, so AfxGetThread() finds it from anywhere; before one
// exists (and in tests that make none) there is none, and no main window.

#include "platform/afx/core/cmdtarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  ~CWinThread() override;

  // The application's main window, once the program has created it; not owned.
  CWnd* m_pMainWnd = nullptr;
  virtual CWnd* GetMainWnd();

 protected:
  CWinThread();
};

// The user-interface thread's object (the application), or null when none exists.
CWinThread* AfxGetThread();
// The application's main window, or null when there is no application or no main window yet.
CWnd* AfxGetMainWnd();
