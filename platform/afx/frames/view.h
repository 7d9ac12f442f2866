#pragma once
// CView: the window in a frame that shows a document. It paints through OnDraw (on the screen from
// WM_PAINT, on paper or in the preview from the printing commands), hears of its activation, and
// offers commands to itself and then to its document. The view lives on the heap: it deletes
// itself when its window is destroyed, and leaves its document then.

#include "platform/afx/frames/wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
struct CPrintInfo;

namespace platform {
class PrintTarget;
}

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  ~CView() override;

  // The document the view shows (set when the frame creates the view), or null.
  CDocument* GetDocument() const { return m_pDocument; }
  // The frame the view lies in, or null.
  CFrameWnd* GetParentFrame() const;

  // Once, before the view's frame is first shown (WM_INITIALUPDATE): the base invalidates the
  // whole view, so that a first paint follows.
  virtual void OnInitialUpdate();
  // Paints the document on pDC: the screen's paint device context, a printed page or a preview page.
  virtual void OnDraw(CDC* pDC) = 0;
  // Adjusts the device context before OnDraw; while printing, the base ends a job that set no page
  // count after the first page (m_bContinuePrinting).
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  // The frame made this view (bActivate) or another one active.
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

  // Itself, then its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, void* pContext = nullptr) override;

  // Command handlers for ID_FILE_PRINT and ID_FILE_PRINT_DIRECT (direct: no dialog, the current
  // printer) and ID_FILE_PRINT_PREVIEW; a view's map names them. They run OnPreparePrinting, then
  // OnBeginPrinting, the pages (OnPrepareDC, OnPrint) and OnEndPrinting.
  void OnFilePrint();
  void OnFilePrintPreview();

 protected:
  CView();

  // Before a job: the base returns DoPreparePrinting. FALSE cancels the job.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  // Shows the print dialog (modal seam Kind::kPrint), or for direct printing and the preview takes
  // the current printer; TRUE when there is somewhere to print to.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  // One page: the base calls OnDraw.
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

  // WM_CREATE: the view joins the creation context's document (CDocument::AddView).
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // WM_PAINT: a paint device context, OnPrepareDC, OnDraw.
  void OnPaint();
  // The window is gone: the view deletes itself (unless its creation failed: the creator deletes it).
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  friend class CDocument;      // AddView and RemoveView set m_pDocument
  friend class CPrintPreview;  // draws the pages of the job it previews
  LRESULT OnInitialUpdateMsg(WPARAM, LPARAM);
  // Ends a print preview of this view's pages in any frame around it.
  void EndPreviewsOfPages();
  // The job's pages, from OnBeginPrinting to OnEndPrinting, drawn one by one onto target.
  void PrintPages(CPrintInfo& info, platform::PrintTarget& target);
  bool m_bCreating = false;
};
