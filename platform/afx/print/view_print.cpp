// The view's printing commands: the job's preparation, the page loop and the print preview.
#include <algorithm>

#include "platform/afx/app/winapp.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/view_command.h"
#include "platform/afx/print/print_backend.h"
#include "platform/afx/print/print_preview.h"
#include "platform/afx/print/print_target.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/gdi/dc.h"

namespace platform {

// Returned by reference so that the testing setter can replace the one observer of the process.
PrintedPageObserver& detail::PrintedPageTestObserver() {
  static PrintedPageObserver observer;
  return observer;
}

void PagePrinted(int page, const Bitmap& image) {
  if (const PrintedPageObserver& observer = detail::PrintedPageTestObserver()) observer(page, image);
}

}  // namespace platform

// Defined here, where PrintTarget is a complete type, because destroying m_pTarget needs its
// destructor.
CPrintInfo::CPrintInfo() = default;
CPrintInfo::~CPrintInfo() = default;

// A 0 in the target means that no range was chosen. Without a range, or without a target as in a
// preview, the pages run from m_nMinPage to m_nMaxPage.
UINT CPrintInfo::GetFromPage() const { return m_pTarget && m_pTarget->fromPage ? m_pTarget->fromPage : m_nMinPage; }
UINT CPrintInfo::GetToPage() const { return m_pTarget && m_pTarget->toPage ? m_pTarget->toPage : m_nMaxPage; }

void CView::OnFilePrint() {
  // Owns the chosen target, so the whole job has to finish within this call.
  CPrintInfo info;
  info.m_bDirect = afx::CurrentCommand() == ID_FILE_PRINT_DIRECT;
  // An override of OnPreparePrinting may return TRUE without choosing a target, so both are
  // checked.
  if (!OnPreparePrinting(&info) || !info.m_pTarget) return;
  PrintPages(info, *info.m_pTarget);
}

void CView::OnFilePrintPreview() {
  // The preview takes over the top-level frame around the view.
  CFrameWnd* frame = nullptr;
  // The walk goes on past the first frame it finds, so the outermost one wins: the main frame for
  // a view in a document window.
  for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
    if (auto* candidate = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd))) frame = candidate;
  if (!frame || frame->GetPrintPreview()) return;
  auto info = std::make_unique<CPrintInfo>();
  // Set before OnPreparePrinting, since DoPreparePrinting reads it to skip the choice of a
  // printer.
  info->m_bPreview = TRUE;
  if (!OnPreparePrinting(info.get())) return;
  frame->StartPrintPreview(this, std::move(info));
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  if (pInfo->m_bPreview) return TRUE;  // the preview brings its own pages
  const CWinApp* app = AfxGetApp();
  const CCommandLineInfo* commandLine = app ? app->m_pCmdInfo : nullptr;
  // The command line comes before the menu: while it asks for a named printer, even a direct job
  // goes there.
  if (commandLine && commandLine->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
    pInfo->m_pTarget = platform::PrintToolkit().NamedPrintTarget(commandLine->m_strPrinterName);
    if (!pInfo->m_pTarget) AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_ICONEXCLAMATION);
  } else if (pInfo->m_bDirect || (commandLine && commandLine->m_nShellCommand == CCommandLineInfo::FilePrint)) {
    pInfo->m_pTarget = platform::PrintToolkit().DefaultPrintTarget();
    if (!pInfo->m_pTarget) AfxMessageBox(AFX_IDP_NO_PRINTER_INSTALLED, MB_ICONEXCLAMATION);
  } else if (!platform::PrintToolkit().CanPrint()) {
    // As for a job printed at once: without a printer (or a file chosen in Print Setup) there is
    // nowhere to print, and the print dialog is not offered.
    AfxMessageBox(AFX_IDP_NO_PRINTER_INSTALLED, MB_ICONEXCLAMATION);
  } else {
    pInfo->m_pTarget = platform::PrintToolkit().ChoosePrintTarget();
  }
  // A null target from the print dialog means the user cancelled, so no message is shown; the
  // other branches have already reported theirs.
  return pInfo->m_pTarget != nullptr;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

// Draws the pages one after another on a single bitmap and hands each to the target.
// OnBeginPrinting and OnEndPrinting are called even when the target does not start, so a view can
// free in one what it made in the other.
void CView::PrintPages(CPrintInfo& info, platform::PrintTarget& target) {
  const SIZE size = target.PageSize();
  constexpr std::uint32_t kPaper = 0x00FFFFFF;
  platform::Bitmap page(size.cx, size.cy, kPaper);
  const HDC hdc = platform::CreateBitmapDC(&page);
  CDC dc;
  dc.Attach(hdc);
  const CRect whole(0, 0, page.width, page.height);
  info.m_rectDraw = whole;
  OnBeginPrinting(&dc, &info);
  // The name must be set before Begin, which starts the document.
  if (CDocument* doc = GetDocument()) target.jobName = doc->GetTitle();
  const bool started = target.Begin();
  if (!started && !info.m_bPreview) AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_ICONEXCLAMATION);
  if (started) {
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage) {
      std::fill(page.pixels.begin(), page.pixels.end(), kPaper);
      info.m_bContinuePrinting = TRUE;
      OnPrepareDC(&dc, &info);
      // Checked before anything is drawn, so ending the job adds no blank page. With an unknown
      // page count, page 1 is printed and OnPrepareDC stops the loop at page 2.
      if (!info.m_bContinuePrinting) break;
      // Set afresh for each page, as the view's overrides can change the rectangle.
      info.m_rectDraw = whole;
      OnPrint(&dc, &info);
      // A page the target refuses ends the job and is not reported to the observer.
      if (!target.AddPage(page)) break;
      platform::PagePrinted(int(info.m_nCurPage), page);
    }
    target.End();
  }
  OnEndPrinting(&dc, &info);
  // The order matters: dc lets go of the handle before it is deleted, and the handle goes before
  // the bitmap it draws on.
  dc.Detach();
  platform::DeleteBitmapDC(hdc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
  // A document that does not say how many pages it has prints one.
  if (pInfo && pInfo->GetMaxPage() == 0xFFFF) pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

// Checks each frame around the view, because the preview belongs to the outermost one, and ends
// only a preview of this view. A preview keeps a plain pointer to its view, so it has to end
// before the view is destroyed.
void CView::EndPreviewsOfPages() {
  for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd)))
      if (CPrintPreview* preview = frame->GetPrintPreview(); preview && preview->GetPrintView() == this)
        frame->EndPrintPreview();
}
