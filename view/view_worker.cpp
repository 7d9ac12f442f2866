// The calculation worker: its start, its two kinds of work, and its end with the view.
#include <algorithm>

#include "doc/kestrune_doc.h"
#include "platform/win32/thread.h"
#include "platform/win32/window.h"
#include "view/calculations.h"
#include "view/kestrune_view.h"
#include "view/worker_pause.h"

namespace {
constexpr DWORD kWorkerWaitMs = 200;
constexpr DWORD kForcedExitCode = 1;
}  // namespace

BOOL CKestruneView::StartWorker() {
  // The previous worker has ended or is on its way out; nothing waits for it.
  if (m_hThread) CloseHandle(m_hThread);
  // Suspended, so the thread starts only once its handle is in the view.
  m_hThread =
      reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &CKestruneView::WorkerProc, this, CREATE_SUSPENDED, nullptr));
  if (!m_hThread) return FALSE;
  ResumeThread(m_hThread);
  return TRUE;
}

unsigned CKestruneView::WorkerProc(void* pView) {
  auto* view = static_cast<CKestruneView*>(pView);
  switch (view->m_nMode) {
    case MODE_LIFE:
      view->RunLife();
      break;
    case MODE_BUBBLE:
      view->BubbleSort();
      break;
    case MODE_QUICK:
      view->QuickSortAll();
      break;
  }
  _endthreadex(0);
  return 0;
}

void CKestruneView::RunLife() {
  // While generations are off the loop waits at least a repaint period per pass: a delay of 0 or
  // less would otherwise spin a core doing nothing, and Start is still noticed before the next
  // repaint.
  RunLifeLoop(
      m_bQuit, m_bRunning, [this] { StepLife(); }, [this] { PauseWorker(m_nDelay); },
      [this] { PauseWorker(std::max<int>(m_nDelay, REPAINT_PERIOD_MS)); });
  StopRepaintTimer();
}

void CKestruneView::StepLife() { GetDocument()->NextGeneration(); }

void CKestruneView::StopRepaintTimer() {
  // Killed before m_nTimer is cleared: a zero lets a new Start make a timer of the same id.
  if (const int timer = m_nTimer; timer > 0) ::KillTimer(m_hWnd, UINT_PTR(timer));
  m_nTimer = 0;
}

void CKestruneView::OnDestroy() {
  StopRepaintTimer();
  m_bQuit = 1;
  if (m_hThread) {
    // A Life loop notices m_bQuit after its pause; a sort does not look, and is ended at its next
    // pause, with its exchange in progress complete and no lock held.
    if (WaitForSingleObject(m_hThread, kWorkerWaitMs) != WAIT_OBJECT_0) TerminateThread(m_hThread, kForcedExitCode);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
  }
  CView::OnDestroy();
}
