#pragma once
// Qt side of the application's event loop.

#include <functional>

namespace platform::qt {
// Runs the event loop until it is told to end; returns its exit code. onIdle runs once after
// each burst of events has been handled (events it causes itself do not call it again).
int RunEventLoop(const std::function<void()>& onIdle);
}  // namespace platform::qt
