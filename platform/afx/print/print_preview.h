#pragma once
// Print preview inside the application's main frame. While it runs, the frame's menu bar, its
// accelerators and its control bars other than the status bar are put away; a preview bar
// (Print..., Next Page, Prev Page, One Page/Two Page, Zoom In, Zoom Out, Close) and the pages
// take the place of the client area, and the status bar tells which pages are on view. The
// choice of one or two pages is the application's m_nNumPreviewPages, kept in its settings.

#include <memory>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/print/print_info.h"
#include "platform/gdi/bitmap.h"

class CFrameWnd;
class CView;

namespace platform {
class PreviewHost;
class PrintTarget;
}  // namespace platform

// The preview bar's commands; Close is AFX_ID_PREVIEW_CLOSE (standard_strings.h), whose string is
// its prompt and tooltip.
constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 0xE301;
constexpr UINT AFX_ID_PREVIEW_NEXT = 0xE302;
constexpr UINT AFX_ID_PREVIEW_PREV = 0xE303;
constexpr UINT AFX_ID_PREVIEW_PRINT = 0xE304;
constexpr UINT AFX_ID_PREVIEW_ZOOMIN = 0xE305;
constexpr UINT AFX_ID_PREVIEW_ZOOMOUT = 0xE306;

class CPrintPreview {
 public:
  // Draws pView's pages at once, as a print job with pInfo would, and shows them in pFrame, a
  // top-level frame with a window.
  CPrintPreview(CFrameWnd* pFrame, CView* pView, std::unique_ptr<CPrintInfo> pInfo);
  // Gives the frame back its menu, accelerators, bars and client area as they were, the view's
  // own frame (a document window) active again.
  ~CPrintPreview();
  CPrintPreview(const CPrintPreview&) = delete;
  CPrintPreview& operator=(const CPrintPreview&) = delete;

  // The preview's own commands other than Close and Print (which end it, so its frame carries
  // them out); FALSE for any other id.
  BOOL OnCommand(UINT nID);
  // The view whose pages are shown.
  CView* GetPrintView() const { return m_pView; }

  UINT CurrentPage() const { return m_nCurrentPage; }
  UINT PagesOnView() const;
  int Zoom() const { return m_nZoom; }

 private:
  void Refresh();
  void ShowPageDescription();
  void OnHover(UINT nID);
  void OnClickPages();

  CFrameWnd* m_pFrame;
  CView* m_pView;
  std::unique_ptr<CPrintInfo> m_pInfo;
  std::vector<platform::Bitmap> m_pages;
  std::unique_ptr<platform::PreviewHost> m_pHost;
  UINT m_nCurrentPage = 1;
  UINT m_nPlaces = 1;  // pages side by side at zoom 0: 1 or 2
  int m_nZoom = 0;     // 0 whole pages, 1 and 2 closer
  // What the frame showed before: restored at the end.
  std::vector<HWND> m_hiddenBars;
  HWND m_hWndViewFrame = nullptr;  // the view's own frame, active again afterwards
};
