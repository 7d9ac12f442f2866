// A frame's print preview: starting and ending it, and the commands of its bar.
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/print/print_preview.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/win32/messages.h"

// Made and destroyed here, where the preview a frame owns is a complete type.
CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

void CFrameWnd::StartPrintPreview(CView* pView, std::unique_ptr<CPrintInfo> pInfo) {
  if (m_pPreview || !m_hWnd || !pView) return;
  m_pPreview = std::make_unique<CPrintPreview>(this, pView, std::move(pInfo));
}

void CFrameWnd::EndPrintPreview() {
  // Out of the member first, so that nothing reaches a preview that is being taken down.
  std::unique_ptr<CPrintPreview> preview = std::move(m_pPreview);
}

BOOL CFrameWnd::OnPreviewCommand(UINT nID, int nCode, void*) {
  if (!m_pPreview || nCode != CN_COMMAND) return FALSE;
  switch (nID) {
    case AFX_ID_PREVIEW_CLOSE:
      EndPrintPreview();
      return TRUE;
    case AFX_ID_PREVIEW_PRINT:
      // The preview gives way to the print dialog of the view it showed.
      EndPrintPreview();
      SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
      return TRUE;
    default:
      return m_pPreview->OnCommand(nID);
  }
}
