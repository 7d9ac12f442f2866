#pragma once
// Critical sections: a plain mutual-exclusion lock, re-entrant on one thread as the platform's is.

#include "platform/win32/types.h"

struct CRITICAL_SECTION {
  void* impl = nullptr;  // owned lock; created by InitializeCriticalSection
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

void InitializeCriticalSection(LPCRITICAL_SECTION cs);
void DeleteCriticalSection(LPCRITICAL_SECTION cs);
void EnterCriticalSection(LPCRITICAL_SECTION cs);
void LeaveCriticalSection(LPCRITICAL_SECTION cs);
