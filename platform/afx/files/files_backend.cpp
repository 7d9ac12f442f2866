/*
 * Keeps one FilesBackend pointer in a file-local slot; SetFilesBackend must fill it before
 * FilesToolkit reads it.
 */
#include "platform/afx/files/files_backend.h"

#include "platform/win32/backend_slot.h"

namespace afx {
namespace {
platform::BackendSlot<FilesBackend> g_backend{"saving a file"};
}  // namespace

FilesBackend& FilesToolkit() { return g_backend.Get(); }

void SetFilesBackend(FilesBackend* backend) { g_backend.Set(backend); }

}  // namespace afx
