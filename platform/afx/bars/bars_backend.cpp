#include "platform/afx/bars/bars_backend.h"

#include "platform/win32/win32_backend.h"

namespace platform {
namespace {
BarsBackend* g_backend = nullptr;
}  // namespace

BarsBackend& BarsToolkit() {
  if (g_backend == nullptr) NoBackendInstalled("the control bars");
  return *g_backend;
}

void SetBarsBackend(BarsBackend* backend) { g_backend = backend; }

}  // namespace platform
