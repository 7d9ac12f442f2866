/*
 * Holds the installed FramesBackend in one slot, which SetFramesBackend fills and FramesToolkit
 * reads.
 */
#include "platform/afx/frames/frames_backend.h"

#include "platform/win32/backend_slot.h"

namespace platform {
namespace {
BackendSlot<FramesBackend> g_backend{"the frame windows"};
}  // namespace

FramesBackend& FramesToolkit() { return g_backend.Get(); }

void SetFramesBackend(FramesBackend* backend) { g_backend.Set(backend); }

}  // namespace platform
