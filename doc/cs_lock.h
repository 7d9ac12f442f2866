#pragma once
// Holds a critical section for one scope, so an exception (a failing save) cannot leave it held.

#include "platform/win32/critical_section.h"

class CsLock {
 public:
  explicit CsLock(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
  ~CsLock() { LeaveCriticalSection(&m_cs); }
  CsLock(const CsLock&) = delete;
  CsLock& operator=(const CsLock&) = delete;

 private:
  CRITICAL_SECTION& m_cs;
};
