/*
 * Keeps the application's backend in one slot, which SetAppBackend fills and AppToolkit reads.
 */
#include "platform/afx/app/app_backend.h"

#include "platform/win32/backend_slot.h"

namespace afx {
namespace {
platform::BackendSlot<AppBackend> g_backend{"the settings store or the event loop"};
}  // namespace

AppBackend& AppToolkit() { return g_backend.Get(); }

void SetAppBackend(AppBackend* backend) { g_backend.Set(backend); }

}  // namespace afx
