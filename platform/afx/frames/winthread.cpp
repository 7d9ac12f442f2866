/*
 * Keeps one process-wide pointer to the thread object constructed last.
 */
#include "platform/afx/frames/winthread.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
CWinThread* g_thread = nullptr;
}

CWinThread::CWinThread() { g_thread = this; }

CWinThread::~CWinThread() {
  // Destroying an older object must not unregister a newer one.
  if (g_thread == this) g_thread = nullptr;
}

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

CWinThread* AfxGetThread() { return g_thread; }

CWnd* AfxGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  return thread ? thread->GetMainWnd() : nullptr;
}
