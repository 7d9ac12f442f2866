#pragma once
// CPrintInfo: the state of one print job or print preview, shared by the view's printing
// overrides (OnPreparePrinting, OnBeginPrinting, OnPrepareDC, OnPrint, OnEndPrinting).

#include <memory>

#include "platform/afx/core/geometry.h"
#include "platform/win32/types.h"

namespace platform {
class PrintTarget;  // where the pages go: a printer, a file or the preview
}

struct CPrintInfo {
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  BOOL m_bDirect = FALSE;           // print at once on the current printer, without the dialog
  BOOL m_bPreview = FALSE;          // the pages go to the print preview
  BOOL m_bContinuePrinting = TRUE;  // cleared by OnPrepareDC to end the job before the page
  UINT m_nCurPage = 1;              // the page being printed, from 1
  CRect m_rectDraw;                 // the page's printable area in device pixels, while printing

  // The document's last page: not known (0xFFFF), so a job prints one page.
  UINT GetMaxPage() const { return m_nMaxPage; }
  // The pages chosen in the print dialog (all pages unless a range was chosen).
  UINT GetFromPage() const;
  UINT GetToPage() const;

  // The printer or preview that DoPreparePrinting chose; owned here.
  std::unique_ptr<platform::PrintTarget> m_pTarget;

 private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = 0xFFFF;  // not known
};
