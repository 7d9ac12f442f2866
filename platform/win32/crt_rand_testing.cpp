/*
 * Switches rand() between its generator and a test's source through the shared hook.
 */
#include "platform/win32/crt_rand_testing.h"

namespace crt {

void SetRandSourceForTesting(RandSource source, void* context) {
  // Context is stored first, so a draw that sees the new source also finds its context.
  detail::Hook().context.store(context);
  detail::Hook().source.store(source);
}

}  // namespace crt
