#pragma once
// The Select Window dialog of the Window menu's "More Windows...": a list of every document
// window's caption with one selected; OK or a double-click chooses. It first offers itself to the
// modal test seam (Kind::kSelectWindow, the captions as entries).

#include <vector>

#include "platform/afx/core/cstring.h"

namespace platform {

// The index of the chosen caption, or −1 when the user cancelled.
int SelectWindowDialog(const std::vector<CString>& captions, int selected);

}  // namespace platform
