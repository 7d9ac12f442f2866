/*
 * Runs a template dialog from start to end. DoModal finds the template, lets a test answer, then
 * creates the window, sends WM_INITDIALOG, runs the toolkit's modal loop and destroys the window.
 * Commands and the close box lead through OnOK or OnCancel to EndDialog, which records the result
 * and stops the loop.
 */
#include "platform/afx/dialogs/dialog.h"

#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/frames/winthread.h"
#include "platform/afx/resources/resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::OnInitDialogMsg)
  ON_MESSAGE(WM_CLOSE, &CDialog::OnCloseMsg)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  // This has to come before the window is made, because CreateHost dereferences m_pTemplate.
  m_pTemplate = platform::FindDialog(m_nIDHelp);
  if (!m_pTemplate) return -1;
  platform::ModalRequest request;
  request.kind = platform::ModalRequest::Kind::kDialog;
  request.templateId = m_nIDHelp;
  request.title = m_pTemplate->caption;
  platform::ModalAnswer answer;
  if (platform::TestAnswersModal(request, answer)) return answer.result;

  // Both are reset so that a second DoModal does not see the last run's end.
  m_nResult = -1;
  m_bEnded = false;
  if (!CreateEx(0, nullptr, m_pTemplate->caption.c_str(), m_pTemplate->style, CRect(0, 0, 0, 0), nullptr, 0)) return -1;
  SendMessage(WM_INITDIALOG, 0, 0);
  // OnInitDialog may already have called EndDialog. The loop is then skipped and the result given
  // there stands; for example, EndDialog(5) makes DoModal return 5 without running the loop.
  if (!m_bEnded) m_nResult = platform::DialogsToolkit().RunModalDialog(m_hWnd);
  DestroyWindow();
  return m_nResult;
}

// With no parent given, the application's main window owns the dialog, if there is one.
platform::WindowHost* CDialog::CreateHost(const CREATESTRUCT&) {
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  return platform::DialogsToolkit().CreateDialogHost(*m_pTemplate, owner ? owner->m_hWnd : nullptr);
}

void CDialog::EndDialog(int nResult) {
  m_nResult = nResult;
  m_bEnded = true;
  platform::DialogsToolkit().EndModalDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() { return TRUE; }

LRESULT CDialog::OnInitDialogMsg(WPARAM, LPARAM) { return OnInitDialog(); }

LRESULT CDialog::OnCloseMsg(WPARAM, LPARAM) {
  // The close box is the same as Cancel.
  SendMessage(WM_COMMAND, IDCANCEL, 0);
  return 0;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
