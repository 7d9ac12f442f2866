#pragma once
// Test seam for the printers the system has. While a list is set it stands for the installed
// printers (the first is the default), each printing into a PDF file of its own; an empty list is
// a system without printers. Resetting (nullopt) gives back the system's printers and forgets the
// choice of Print Setup.

#include <optional>
#include <vector>

#include "platform/afx/core/cstring.h"

namespace platform {

struct FakePrinter {
  CString name;     // as the command line or the print dialog names it
  CString pdfPath;  // where its jobs are written
};
void SetInstalledPrintersForTesting(std::optional<std::vector<FakePrinter>> printers);

}  // namespace platform
