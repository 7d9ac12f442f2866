#pragma once
// CMainFrame: the program's main window, an MDI frame whose client area holds the document
// windows, with a dockable toolbar at the top and a status bar at the bottom. InitInstance
// creates it directly (it is not dynamically creatable) and loads it from resource 128: its
// menu, accelerators, toolbar and icon, and its title, which is empty.

#include "platform/afx/bars/status_bar.h"
#include "platform/afx/bars/tool_bar.h"
#include "platform/afx/frames/mdi_frame_wnd.h"

class CMainFrame : public CMDIFrameWnd {
  DECLARE_DYNAMIC(CMainFrame)
 public:
  CMainFrame();
  ~CMainFrame() override;

  // The platform's choice of window, unchanged.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // The five calculation buttons of the toolbar (Random initialization, Start, Speed up, Slow
  // down, Change color of cell), hidden at first and shown while a document is open; the document
  // templates switch them (CKestruneDocTemplate).
  void ShowCalculationButtons(BOOL bShow);

  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;

 protected:
  // Creates the frame with its MDI client area, the toolbar (the calculation buttons hidden)
  // and the status bar; -1 when any of them fails.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  DECLARE_MESSAGE_MAP()
};
