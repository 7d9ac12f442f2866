#pragma once
// CChildFrame: the window inside the main frame that holds one view of one document. The
// templates create it through its run-time class and load it from their resource id, so it
// takes that template's menu and icon; its caption is the document's title.

#include "platform/afx/frames/mdi_child_wnd.h"

class CChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CChildFrame)
 public:
  CChildFrame();
  ~CChildFrame() override;

  // The platform's choice of window, unchanged.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  DECLARE_MESSAGE_MAP()
};
