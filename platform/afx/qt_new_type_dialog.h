#pragma once
// Qt side of the document-type chooser.

#include <vector>

#include "platform/afx/cstring.h"

namespace platform::qt {
// Lists the names in their order (unsorted) with entry `selected` selected; true with the chosen
// entry in `selected` on OK, false on Cancel.
bool RunNewTypeDialog(const CString& title, const std::vector<CString>& names, int& selected);
}  // namespace platform::qt
