#pragma once
// Test seam for how threads ended: the program closes its own thread handles, after which their
// exit codes can no longer be asked for; a log keeps them.

#include <vector>

#include "platform/win32/types.h"

namespace platform {

// While a log lives, every thread handle given back with CloseHandle is recorded with the thread's
// exit code at that moment (STILL_ACTIVE when the thread had not ended yet), in call order, from
// every thread. One log is installed at a time: a newer one takes over until it is destroyed.
class ClosedThreadLog {
 public:
  struct Entry {
    HANDLE handle;
    DWORD exitCode;
  };

  ClosedThreadLog();
  ~ClosedThreadLog();
  ClosedThreadLog(const ClosedThreadLog&) = delete;
  ClosedThreadLog& operator=(const ClosedThreadLog&) = delete;

  std::vector<Entry> Entries() const;

  // Called by CloseHandle for a thread's handle about to be given back.
  static void Record(HANDLE handle, DWORD exitCode);

 private:
  std::vector<Entry> m_entries;
  ClosedThreadLog* m_previous;
};

}  // namespace platform
