#pragma once
// CMainFrame: the program's main window, an MDI frame whose client area holds the document
// windows. InitInstance creates it directly (it is not dynamically creatable) and loads it from
// resource 128: its menu, accelerators and icon, and its title, which is empty.

#include "platform/afx/mdi_frame_wnd.h"

class CMainFrame : public CMDIFrameWnd {
  DECLARE_DYNAMIC(CMainFrame)
 public:
  CMainFrame();
  ~CMainFrame() override;

  // The platform's choice of window, unchanged.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  // Creates the frame with its MDI client area; -1 when that fails.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  DECLARE_MESSAGE_MAP()
};
