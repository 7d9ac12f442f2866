#pragma once
// Test seam of the resource store: the version block, which nothing in the program reads.

#include "platform/afx/resources/resource_version.h"
#include "platform/win32/types.h"

namespace platform {

// The version block registered under id, or null when there is none.
const VersionInfo* FindVersionInfo(UINT id);

}  // namespace platform
