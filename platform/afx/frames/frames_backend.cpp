#include "platform/afx/frames/frames_backend.h"

#include "platform/win32/win32_backend.h"

namespace platform {
namespace {
FramesBackend* g_backend = nullptr;
}  // namespace

FramesBackend& FramesToolkit() {
  if (g_backend == nullptr) NoBackendInstalled("the frame windows");
  return *g_backend;
}

void SetFramesBackend(FramesBackend* backend) { g_backend = backend; }

}  // namespace platform
