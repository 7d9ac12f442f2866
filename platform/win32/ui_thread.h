#pragma once
// The user-interface thread: the one that runs the event loop and owns every window and timer.

#include <functional>

namespace platform {

// True on the thread that runs the event loop.
bool OnUiThread();
// Runs work on the user-interface thread from its event loop, later; callable from any thread,
// never waits.
void PostToUiThread(std::function<void()> work);

}  // namespace platform
