#pragma once
// What tests observe of the threads started by _beginthreadex, and the failure they provoke.

namespace platform {

// Threads started and not yet ended, suspended ones included; a test that leaves one behind has
// leaked it.
int LiveThreadCountForTesting();
// While set, _beginthreadex starts nothing and returns 0, as when the system is out of threads.
void SetThreadStartFailsForTesting(bool fails);

}  // namespace platform
