/*
 * Holds the installed control-bar backend in a file-local slot, which SetBarsBackend sets and
 * BarsToolkit reads.
 */
#include "platform/afx/bars/bars_backend.h"

#include "platform/win32/backend_slot.h"

namespace platform {
namespace {
BackendSlot<BarsBackend> g_backend{"the control bars"};
}  // namespace

BarsBackend& BarsToolkit() { return g_backend.Get(); }

void SetBarsBackend(BarsBackend* backend) { g_backend.Set(backend); }

}  // namespace platform
