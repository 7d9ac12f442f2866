#include "platform/win32/sleep.h"

#include <chrono>
#include <thread>

#include "platform/win32/pause_recorder.h"
#include "platform/win32/thread.h"
#include "platform/win32/thread_record.h"

void Sleep(DWORD milliseconds) {
  const bool wait = platform::PauseRecorder::RecordPause(milliseconds);
  if (auto* self = platform::detail::ThreadRecord::Current()) {
    self->Pause(wait ? milliseconds : 0);
    return;
  }
  if (!wait) return;
  if (milliseconds == INFINITE) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
