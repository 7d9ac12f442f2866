#include "platform/win32/win32_backend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Read from worker threads too (KillTimer, PostMessage), so it is atomic.
std::atomic<Win32Backend*> g_backend{nullptr};

}  // namespace

Win32Backend& Win32Toolkit() {
  Win32Backend* backend = g_backend.load(std::memory_order_acquire);
  if (backend == nullptr) NoBackendInstalled("the window system");
  return *backend;
}

void SetWin32Backend(Win32Backend* backend) { g_backend.store(backend, std::memory_order_release); }

void NoBackendInstalled(const char* area) {
  std::fprintf(stderr,
               "kestrune: %s was used before a toolkit backend was installed "
               "(a program's main must call platform::InstallBackend first)\n",
               area);
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
