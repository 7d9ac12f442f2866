#include "platform/afx/print/print_backend.h"

#include "platform/afx/print/print_setup.h"
#include "platform/win32/win32_backend.h"

namespace platform {
namespace {
PrintBackend* g_backend = nullptr;
}  // namespace

PrintBackend& PrintToolkit() {
  if (g_backend == nullptr) NoBackendInstalled("printing");
  return *g_backend;
}

void SetPrintBackend(PrintBackend* backend) { g_backend = backend; }

}  // namespace platform

void AfxRunPrintSetupDialog() { platform::PrintToolkit().RunPrintSetupDialog(); }
