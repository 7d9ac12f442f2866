/*
 * Keeps the living logs as a chain from newest to oldest under one process-wide mutex, which
 * guards the entries as well. Constructing a log makes it the head; Record appends to the head
 * alone and drops the call when there is none.
 */
#include "platform/win32/closed_thread_log.h"

#include <mutex>

namespace platform {

namespace {

struct Installed {
  std::mutex mutex;
  ClosedThreadLog* log = nullptr;
};

// Never destroyed: detached threads may still close handles while static objects are torn down.
Installed& Current() {
  static Installed* installed = new Installed;
  return *installed;
}

}  // namespace

ClosedThreadLog::ClosedThreadLog() {
  std::lock_guard lock(Current().mutex);
  m_previous = Current().log;
  Current().log = this;
}

ClosedThreadLog::~ClosedThreadLog() {
  std::lock_guard lock(Current().mutex);
  if (Current().log == this) Current().log = m_previous;
}

std::vector<ClosedThreadLog::Entry> ClosedThreadLog::Entries() const {
  std::lock_guard lock(Current().mutex);
  // The copy is made before the lock is released, so the caller can walk it while other threads go
  // on recording.
  return m_entries;
}

void ClosedThreadLog::Record(HANDLE handle, DWORD exitCode) {
  std::lock_guard lock(Current().mutex);
  if (Current().log) Current().log->m_entries.push_back({handle, exitCode});
}

}  // namespace platform
