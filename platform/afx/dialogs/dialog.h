#pragma once
// CDialog: a modal dialog built from a dialog template of the resource store: its caption, size and
// controls (static texts, an icon, push buttons) placed in dialog units, which follow the
// template's font. A push button sends its id as a command; OK (IDOK) and Cancel (IDCANCEL,
// also Escape and the close box) end the dialog through OnOK and OnCancel.

#include "platform/afx/frames/wnd.h"

constexpr UINT WM_INITDIALOG = 0x0110;

namespace platform {
struct DialogTemplate;
}

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Shows the dialog and returns once it has ended: the value given to EndDialog (IDOK or
  // IDCANCEL for the standard buttons), or −1 when the template does not exist or the window
  // cannot be made. A test answers it through the modal seam (Kind::kDialog with the template's
  // id and caption) and then gets the answer's result.
  virtual INT_PTR DoModal();
  // Ends the modal dialog with nResult (DoModal's result).
  void EndDialog(int nResult);
  // WM_INITDIALOG, after the controls exist and before the dialog is shown. TRUE by default.
  virtual BOOL OnInitDialog();

  UINT m_nIDHelp = 0;  // the template's id

 protected:
  virtual void OnOK();      // EndDialog(IDOK)
  virtual void OnCancel();  // EndDialog(IDCANCEL)
  platform::WindowHost* CreateHost(const CREATESTRUCT& cs) override;

  DECLARE_MESSAGE_MAP()

 private:
  LRESULT OnInitDialogMsg(WPARAM, LPARAM);
  LRESULT OnCloseMsg(WPARAM, LPARAM);
  CWnd* m_pParentWnd = nullptr;
  const platform::DialogTemplate* m_pTemplate = nullptr;  // of the store; while DoModal runs
  int m_nResult = -1;
  bool m_bEnded = false;
};
