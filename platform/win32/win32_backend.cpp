#include "platform/win32/win32_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/win32/backend_slot.h"

namespace platform {
namespace {
// Read from worker threads too (KillTimer, PostMessage), which the slot allows.
BackendSlot<Win32Backend> g_backend{"the window system"};
}  // namespace

Win32Backend& Win32Toolkit() { return g_backend.Get(); }

void SetWin32Backend(Win32Backend* backend) { g_backend.Set(backend); }

void NoBackendInstalled(const char* area) {
  std::fprintf(stderr,
               "kestrune: %s was used before a toolkit backend was installed "
               "(a program's main must call platform::InstallBackend first)\n",
               area);
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
