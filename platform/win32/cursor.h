#pragma once
// Cursor resources. The program's resources register each cursor by id from the bytes of a
// standard .cur file; LoadCursor with a module handle (any non-null HINSTANCE: the process has one
// set of resources) then finds it by that id, while LoadCursor(nullptr, …) gives the standard ones.
// Registering needs no running toolkit, so it may happen during static initialisation.

#include <cstddef>

#include "platform/win32/types.h"

namespace platform {

// Reads a .cur file holding a monochrome image (such as 32 × 32) with its hot spot and registers
// it under id, replacing an earlier registration. The bytes are read at once and not kept.
// FALSE when they are not such a file.
BOOL RegisterCursorResource(UINT id, const unsigned char* data, std::size_t size);

}  // namespace platform
