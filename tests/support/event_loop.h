#pragma once
// Running the Qt event loop from tests, always bounded in time.

#include <functional>

namespace testing_support {

// Handles every pending event, deferred deletions included.
void DrainEvents();
// Handles events for about ms milliseconds.
void ProcessEventsFor(int ms);
// Handles events until done() holds or timeoutMs have passed; whether it holds.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 2000);

}  // namespace testing_support
