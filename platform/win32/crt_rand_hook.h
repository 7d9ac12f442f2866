#pragma once
// Where the generator's draws come from instead while a test installs a source
// (crt_rand_testing.h); the program never installs one. Internal to the platform.

#include <atomic>

namespace crt {

// Returns a value in 0..kRandMax.
using RandSource = int (*)(void* context);

namespace detail {
struct RandHook {
  std::atomic<RandSource> source{nullptr};
  std::atomic<void*> context{nullptr};
};
RandHook& Hook();
}  // namespace detail

}  // namespace crt
