#include "platform/ddraw/clipper.h"

namespace platform::ddraw {

// A planned failure comes before the argument check, and either failure leaves the earlier window
// bound.
HRESULT Clipper::SetHWnd(DWORD dwFlags, HWND hWnd) {
  if (HRESULT planned = PlannedFailure(Step::SetHWnd); planned != DD_OK) return Record("SetHWnd", planned);
  if (dwFlags != 0) return Record("SetHWnd", DDERR_INVALIDPARAMS);
  m_window = hWnd;
  return Record("SetHWnd", DD_OK);
}

HRESULT Clipper::GetHWnd(HWND* lphWnd) {
  // Rejected before the write below; an unbound clipper still succeeds and stores null.
  if (!lphWnd) return Record("GetHWnd", DDERR_INVALIDPARAMS);
  *lphWnd = m_window;
  return Record("GetHWnd", DD_OK);
}

}  // namespace platform::ddraw
