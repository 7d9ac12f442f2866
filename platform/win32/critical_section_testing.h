#pragma once
// Test seam of the critical sections: whether a lock is free, asked without waiting for it.

#include "platform/win32/critical_section.h"

namespace platform {

// True when the calling thread could take the lock now (it is free, or this thread holds it); the
// lock is left as it was.
bool IsLockFree(LPCRITICAL_SECTION cs);

}  // namespace platform
