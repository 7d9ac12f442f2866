/*
 * Probes a critical section by trying its recursive mutex and, on success, releasing it at once.
 */
#include "platform/win32/critical_section_testing.h"

#include <mutex>

namespace platform {

bool IsLockFree(LPCRITICAL_SECTION cs) {
  auto* lock = static_cast<std::recursive_mutex*>(cs->impl);
  if (!lock->try_lock()) return false;
  lock->unlock();
  return true;
}

}  // namespace platform
