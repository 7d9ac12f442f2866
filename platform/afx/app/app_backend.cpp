#include "platform/afx/app/app_backend.h"

#include "platform/win32/win32_backend.h"

namespace afx {
namespace {
AppBackend* g_backend = nullptr;
}  // namespace

AppBackend& AppToolkit() {
  if (g_backend == nullptr) platform::NoBackendInstalled("the settings store or the event loop");
  return *g_backend;
}

void SetAppBackend(AppBackend* backend) { g_backend = backend; }

}  // namespace afx
