#pragma once
// A modal dialog that offers a list to choose from: a label, the list in the given order
// (unsorted) and OK and Cancel; a double-click on an entry chooses it as OK does.

#include <QString>
#include <vector>

#include "platform/afx/core/cstring.h"

namespace platform::qt {

// true with the chosen entry in `selected` on OK, false on Cancel; `selected` starts selected.
bool RunListChooser(const QString& title, const QString& label, const std::vector<CString>& entries, int& selected);

}  // namespace platform::qt
