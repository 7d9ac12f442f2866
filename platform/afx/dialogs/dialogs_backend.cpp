#include "platform/afx/dialogs/dialogs_backend.h"

#include "platform/win32/win32_backend.h"

namespace platform {
namespace {
DialogsBackend* g_backend = nullptr;
}  // namespace

DialogsBackend& DialogsToolkit() {
  if (g_backend == nullptr) NoBackendInstalled("the dialogs");
  return *g_backend;
}

void SetDialogsBackend(DialogsBackend* backend) { g_backend = backend; }

}  // namespace platform
