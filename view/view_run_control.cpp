// Run control: starting a calculation, switching generations on and off, the delay, the right
// click's quick sort and the repaint timer's ticks.
#include <climits>

#include "doc/kestrune_doc.h"
#include "view/kestrune_view.h"

namespace {
constexpr int kFastDelayMs = 30;  // above it Speed up takes 10 ms off
constexpr int kLeastDelayMs = 2;  // Speed up goes no lower, 1 ms at a time
constexpr int kDelayStepMs = 10;
}  // namespace

BOOL CKestruneView::StartCalculation(int nMode) {
  m_nTimer = int(SetTimer(REPAINT_TIMER_ID, REPAINT_PERIOD_MS, nullptr));
  if (m_nTimer == 0) return FALSE;
  // The worker reads the mode once, when it starts.
  const int previousMode = m_nMode;
  m_nMode = nMode;
  if (StartWorker()) return TRUE;
  m_nMode = previousMode;
  StopRepaintTimer();
  return FALSE;
}

void CKestruneView::OnStart() {
  m_bRunning = 1;
  // A running calculation goes on: a paused Life loop resumes at its next pass.
  if (m_nTimer != 0) return;
  if (!StartCalculation(m_nMode)) m_bRunning = 0;
}

void CKestruneView::OnStop() { m_bRunning = 0; }

void CKestruneView::OnSpeedUp() {
  if (m_nDelay > kFastDelayMs)
    m_nDelay -= kDelayStepMs;
  else if (m_nDelay > kLeastDelayMs)
    m_nDelay -= 1;
  if (CKestruneDoc* pDoc = GetDocument()) pDoc->m_nSpeed = m_nDelay;
}

void CKestruneView::OnSlowDown() {
  // Saturates: a delay loaded from a file may stand just below the top of int.
  const int delay = m_nDelay;
  m_nDelay = delay > INT_MAX - kDelayStepMs ? INT_MAX : delay + kDelayStepMs;
  if (CKestruneDoc* pDoc = GetDocument()) pDoc->m_nSpeed = m_nDelay;
}

void CKestruneView::OnRButtonDown(UINT nFlags, CPoint point) {
  if (m_nTimer == 0 && m_nMode != MODE_LIFE) StartCalculation(MODE_QUICK);
  CView::OnRButtonDown(nFlags, point);
}

void CKestruneView::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == REPAINT_TIMER_ID) PaintNow();
}
