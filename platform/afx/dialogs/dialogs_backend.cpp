/*
 * Holds the toolkit backend in one slot; SetDialogsBackend has to fill it before a dialog calls
 * DialogsToolkit().
 */
#include "platform/afx/dialogs/dialogs_backend.h"

#include "platform/win32/backend_slot.h"

namespace platform {
namespace {
BackendSlot<DialogsBackend> g_backend{"the dialogs"};
}  // namespace

DialogsBackend& DialogsToolkit() { return g_backend.Get(); }

void SetDialogsBackend(DialogsBackend* backend) { g_backend.Set(backend); }

}  // namespace platform
