#include "platform/afx/files/files_backend.h"

#include "platform/win32/win32_backend.h"

namespace afx {
namespace {
FilesBackend* g_backend = nullptr;
}  // namespace

FilesBackend& FilesToolkit() {
  if (g_backend == nullptr) platform::NoBackendInstalled("saving a file");
  return *g_backend;
}

void SetFilesBackend(FilesBackend* backend) { g_backend = backend; }

}  // namespace afx
