#pragma once
// What tests observe of the pictures as the toolkit shows them.

#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

// Toolbar bitmap id as the toolkit shows it, its colours mapped to the current palette; empty
// when there is no such bitmap.
Bitmap ToolBarImageForTesting(UINT id);
// The sizes of the images the toolkit's icon of id holds (none without such an icon).
std::vector<SIZE> IconSizesForTesting(UINT id);
// Names the toolkit's icon of id: the same for every use of the one icon made for the id, and
// different for another icon.
std::int64_t IconIdentityForTesting(UINT id);

}  // namespace platform
