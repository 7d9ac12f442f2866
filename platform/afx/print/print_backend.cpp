/*
 * Holds the process's one printing backend in a slot, which the accessor and the Print Setup
 * dialog both read, so a backend must be set before either is used.
 */
#include "platform/afx/print/print_backend.h"

#include "platform/afx/print/print_setup.h"
#include "platform/win32/backend_slot.h"

namespace platform {
namespace {
BackendSlot<PrintBackend> g_backend{"printing"};
}  // namespace

PrintBackend& PrintToolkit() { return g_backend.Get(); }

void SetPrintBackend(PrintBackend* backend) { g_backend.Set(backend); }

}  // namespace platform

void AfxRunPrintSetupDialog() { platform::PrintToolkit().RunPrintSetupDialog(platform::PrintToolkit().PrinterNames()); }
