#pragma once
// CAboutDlg: the About box, built entirely from dialog template 100; OK, Escape and the close box
// end it.

#include "platform/afx/dialogs/dialog.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
 public:
  enum { IDD = IDD_ABOUTBOX };
  CAboutDlg() : CDialog(IDD) {}
};
