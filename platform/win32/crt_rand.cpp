#include "platform/win32/crt_rand.h"

#include <atomic>
#include <cstdint>

namespace crt {
namespace {
thread_local std::uint32_t t_state = 1;
std::atomic<RandSource> g_source{nullptr};
std::atomic<void*> g_context{nullptr};
}  // namespace

int rand() {
  if (RandSource source = g_source.load()) return source(g_context.load());
  t_state = t_state * 214013u + 2531011u;
  return int((t_state >> 16) & 0x7FFF);
}

void srand(unsigned int seed) { t_state = seed; }

void SetRandSourceForTesting(RandSource source, void* context) {
  g_context.store(context);
  g_source.store(source);
}

}  // namespace crt
