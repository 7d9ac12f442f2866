#include "platform/win32/pause_recorder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// One lock for the installed recorder and everything recorded in it, so that a pause is never
// recorded into a recorder being removed. Never destroyed: detached threads may still pause
// while static objects are torn down at exit.
struct Installed {
  std::mutex mutex;
  std::condition_variable recorded;
  std::condition_variable observed;  // an observer call has returned
  PauseRecorder* recorder = nullptr;
  // Whether a recorder is installed, readable without the lock: the program never installs one,
  // and its workers' pauses, all due at the same instants, should not meet on one lock.
  std::atomic<bool> any{false};
};

Installed& Current() {
  static Installed* installed = new Installed;
  return *installed;
}

}  // namespace

PauseRecorder::PauseRecorder(Mode mode, Observer observer) : m_mode(mode), m_observer(std::move(observer)) {
  std::lock_guard lock(Current().mutex);
  m_previous = Current().recorder;
  Current().recorder = this;
  Current().any.store(true, std::memory_order_release);
}

PauseRecorder::~PauseRecorder() {
  std::unique_lock lock(Current().mutex);
  if (Current().recorder == this) Current().recorder = m_previous;
  Current().any.store(Current().recorder != nullptr, std::memory_order_release);
  // An observer runs outside the lock, on a copy taken before the removal; what it reaches (the
  // owner of this recorder, often) must outlive the call, so the recorder is gone only once the
  // calls in progress have returned.
  Current().observed.wait(lock, [this] { return m_observing == 0; });
}

std::vector<DWORD> PauseRecorder::Durations() const {
  std::lock_guard lock(Current().mutex);
  return m_durations;
}

std::size_t PauseRecorder::Count() const {
  std::lock_guard lock(Current().mutex);
  return m_durations.size();
}

BOOL PauseRecorder::WaitForCount(std::size_t count, DWORD timeoutMs) const {
  std::unique_lock lock(Current().mutex);
  return Current().recorded.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_durations.size() >= count; })
             ? TRUE
             : FALSE;
}

bool PauseRecorder::RecordPause(DWORD milliseconds) {
  Observer observer;
  PauseRecorder* recorder;
  bool wait;
  if (!Current().any.load(std::memory_order_acquire)) return true;
  {
    std::lock_guard lock(Current().mutex);
    recorder = Current().recorder;
    if (recorder == nullptr) return true;
    recorder->m_durations.push_back(milliseconds);
    Current().recorded.notify_all();
    wait = recorder->m_mode == Mode::kWaitForReal;
    if (!recorder->m_observer) return wait;
    observer = recorder->m_observer;
    ++recorder->m_observing;
  }
  // Counted back however the observer leaves: the recorder's destructor waits for it.
  struct Done {
    PauseRecorder* recorder;
    ~Done() {
      std::lock_guard lock(Current().mutex);
      --recorder->m_observing;
      Current().observed.notify_all();
    }
  } done{recorder};
  observer(milliseconds);
  return wait;
}

}  // namespace platform
