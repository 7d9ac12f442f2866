/*
 * Backs each critical section with a heap-allocated std::recursive_mutex held in impl, so the
 * owning thread may enter again and must leave as often as it entered.
 */
#include "platform/win32/critical_section.h"

#include <mutex>

namespace {
std::recursive_mutex* Lock(LPCRITICAL_SECTION cs) { return static_cast<std::recursive_mutex*>(cs->impl); }
}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION cs) { cs->impl = new std::recursive_mutex; }

void DeleteCriticalSection(LPCRITICAL_SECTION cs) {
  delete Lock(cs);
  cs->impl = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION cs) { Lock(cs)->lock(); }
void LeaveCriticalSection(LPCRITICAL_SECTION cs) { Lock(cs)->unlock(); }
