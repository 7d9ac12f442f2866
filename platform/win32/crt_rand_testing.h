#pragma once
// Test seam of the run-time library's generator.

#include "platform/win32/crt_rand.h"
#include "platform/win32/crt_rand_hook.h"

namespace crt {

// While a source is installed, rand() on every thread returns its draws instead. The source must
// return values in 0..kRandMax. Pass nullptr to go back to the generator.
void SetRandSourceForTesting(RandSource source, void* context);

}  // namespace crt
