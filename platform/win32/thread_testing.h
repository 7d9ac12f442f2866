#pragma once
// What tests observe of the threads started by _beginthreadex.

namespace platform {

// Threads started and not yet ended, suspended ones included; a test that leaves one behind has
// leaked it.
int LiveThreadCountForTesting();

}  // namespace platform
