/*
 * Carries a view from creation through painting to its own deletion. Create raises m_bCreating,
 * which PostNcDestroy reads to decide whether the object deletes itself, and WindowProc unhooks
 * the view from its frame before the message map sees WM_DESTROY.
 */
#include "platform/afx/frames/view.h"

#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/paint_dc.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMsg)
END_MESSAGE_MAP()

CView::CView() = default;

CFrameWnd* CView::GetParentFrame() const {
  // The search starts at the parent and passes over windows that are not frames, so a view nested
  // deeper still finds the nearest one.
  for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd))) return frame;
  return nullptr;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

BOOL CView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, void* pContext) {
  // PostNcDestroy can run inside this call when creation is refused; the flag keeps the object
  // alive, so clearing it afterwards still writes to a living view.
  m_bCreating = true;
  const BOOL created = CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
  m_bCreating = false;
  return created;
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Whatever the derived view does with WM_DESTROY, its frame must stop routing to it.
  if (message == WM_DESTROY) {
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
      frame->SetActiveView(nullptr, FALSE);
    // A preview of this view's pages ends with it.
    EndPreviewsOfPages();
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CView::PostNcDestroy() {
  if (!m_bCreating) delete this;
}

LRESULT CView::OnInitialUpdateMsg(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

void CView::OnInitialUpdate() { Invalidate(TRUE); }

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}
