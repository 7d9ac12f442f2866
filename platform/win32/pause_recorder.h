#pragma once
// Test seam for pauses: lets a test see how many pauses workers take and how long each asks
// for, without waiting for them in real time.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/win32/sleep.h"
#include "platform/win32/types.h"

namespace platform {

// While a recorder lives, every Sleep on every thread is recorded here, in call order, and (in
// the default mode) returns at once instead of pausing. Requests to end a thread are still
// noticed at each recorded pause. Recording is thread-safe. One recorder is installed at a time:
// a newer one takes over until it is destroyed, then the older one is back; destroy them in
// reverse order of creation. Destroying one while threads still pause is safe: no pause is
// recorded into it afterwards, and the destructor returns only once the observer calls already
// begun have returned, so an observer may use its recorder's owner freely (and so must not wait
// for the thread that destroys the recorder).
class PauseRecorder {
 public:
  enum class Mode {
    kReturnAtOnce,  // record and go on without pausing
    kWaitForReal,   // record, then pause as usual
  };

  // Called on the pausing thread for each pause it records, after recording it, outside the
  // recorder's lock and before the pause is taken: a test can look there at what the thread has
  // done up to that pause (or change what it does after it).
  using Observer = std::function<void(DWORD milliseconds)>;

  explicit PauseRecorder(Mode mode = Mode::kReturnAtOnce, Observer observer = nullptr);
  ~PauseRecorder();
  PauseRecorder(const PauseRecorder&) = delete;
  PauseRecorder& operator=(const PauseRecorder&) = delete;

  // The durations asked for so far, in milliseconds, oldest first.
  std::vector<DWORD> Durations() const;
  std::size_t Count() const;
  // Blocks until at least `count` pauses have been recorded; FALSE when `timeoutMs` ran out
  // first.
  BOOL WaitForCount(std::size_t count, DWORD timeoutMs) const;

 private:
  friend void ::Sleep(DWORD milliseconds);
  // Called by Sleep before it pauses: records the pause in the installed recorder, if any, and
  // tells whether the pause is really to be taken.
  static bool RecordPause(DWORD milliseconds);

  Mode m_mode;
  Observer m_observer;
  std::vector<DWORD> m_durations;
  int m_observing = 0;  // observer calls in progress, under the recorder's lock
  PauseRecorder* m_previous;
};

}  // namespace platform
