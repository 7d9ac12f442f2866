/*
 * Draws from the installed source if there is one, otherwise steps the calling thread's own linear
 * congruential generator.
 */
#include "platform/win32/crt_rand.h"

#include <atomic>
#include <cstdint>

#include "platform/win32/crt_rand_hook.h"

namespace crt {
namespace {
thread_local std::uint32_t t_state = 1;
}  // namespace

detail::RandHook& detail::Hook() {
  static RandHook hook;
  return hook;
}

int rand() {
  if (RandSource source = detail::Hook().source.load()) return source(detail::Hook().context.load());
  t_state = t_state * 214013u + 2531011u;
  // From the starting state 1 the first step gives 2745024, whose upper half makes the first draw
  // 41.
  return int((t_state >> 16) & 0x7FFF);
}

}  // namespace crt
