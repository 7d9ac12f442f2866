#include "platform/win32/thread.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/win32/closed_thread_log.h"
#include "platform/win32/thread_record.h"

using platform::detail::ThreadExit;
using platform::detail::ThreadRecord;

namespace {

// Handles are keys into this table, counted up from an odd-looking base and never reused, so a
// closed handle stays invalid for good and small integers are never mistaken for one.
class HandleTable {
 public:
  HANDLE Add(std::shared_ptr<ThreadRecord> record) {
    std::lock_guard lock(m_mutex);
    std::uintptr_t key = m_next;
    m_next += 4;
    m_records.emplace(key, std::move(record));
    return reinterpret_cast<HANDLE>(key);
  }

  std::shared_ptr<ThreadRecord> Find(HANDLE handle) {
    std::lock_guard lock(m_mutex);
    auto it = m_records.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == m_records.end() ? nullptr : it->second;
  }

  bool Remove(HANDLE handle) {
    std::lock_guard lock(m_mutex);
    return m_records.erase(reinterpret_cast<std::uintptr_t>(handle)) == 1;
  }

 private:
  std::mutex m_mutex;
  std::uintptr_t m_next = 0x7A000004;
  std::unordered_map<std::uintptr_t, std::shared_ptr<ThreadRecord>> m_records;
};

// Never destroyed: detached threads may still run while static objects are torn down at exit.
HandleTable& Handles() {
  static HandleTable* table = new HandleTable;
  return *table;
}

std::atomic<unsigned> g_nextThreadId{1};

}  // namespace

std::uintptr_t _beginthreadex(void* /*security*/, unsigned /*stackSize*/, unsigned (*start)(void*), void* arg,
                              unsigned initFlag, unsigned* threadId) {
  if (start == nullptr || platform::detail::ThreadStartFails()) return 0;
  auto record = std::make_shared<ThreadRecord>(start, arg, (initFlag & CREATE_SUSPENDED) != 0);
  try {
    // The thread holds its own reference, so closing every handle never frees a running thread's
    // state; its end is seen through the record, so the std::thread itself is not kept.
    std::thread([record] { record->Run(); }).detach();
  } catch (const std::system_error&) {
    return 0;
  }
  if (threadId != nullptr) *threadId = g_nextThreadId++;
  return reinterpret_cast<std::uintptr_t>(Handles().Add(std::move(record)));
}

void _endthreadex(unsigned code) {
  if (ThreadRecord::Current() != nullptr) throw ThreadExit{code};
}

DWORD ResumeThread(HANDLE hThread) {
  auto record = Handles().Find(hThread);
  return record ? record->Resume() : DWORD(-1);
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD milliseconds) {
  auto record = Handles().Find(hHandle);
  if (!record) return WAIT_FAILED;
  return record->WaitUntilEnded(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeThread(HANDLE hThread, DWORD* exitCode) {
  auto record = Handles().Find(hThread);
  if (!record || exitCode == nullptr) return FALSE;
  *exitCode = record->ExitCode();
  return TRUE;
}

BOOL CloseHandle(HANDLE hObject) {
  if (auto record = Handles().Find(hObject)) platform::ClosedThreadLog::Record(hObject, record->ExitCode());
  return Handles().Remove(hObject) ? TRUE : FALSE;
}

BOOL TerminateThread(HANDLE hThread, DWORD exitCode) {
  auto record = Handles().Find(hThread);
  if (!record || !record->AskToEnd(exitCode)) return FALSE;
  // A thread waiting for its own end would wait forever; it ends at its next pause instead.
  if (record.get() != ThreadRecord::Current()) record->WaitUntilEnded(INFINITE);
  return TRUE;
}

namespace platform::detail {
std::atomic<bool>& ThreadStartFails() {
  static std::atomic<bool> fails{false};
  return fails;
}
}  // namespace platform::detail
