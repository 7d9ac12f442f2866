#pragma once
// Where a print job's pages go, and the dialogs that choose it. Internal to the platform's
// printing files; the Qt side (printers, the print, preview and setup dialogs) is platform/qt/afx/print/qt_print.cpp.

#include <memory>

#include "platform/afx/core/cstring.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // The printable area of a page in device pixels: pages are drawn at this size.
  virtual SIZE PageSize() const = 0;
  // Starts the document; false when nothing can be printed there.
  virtual bool Begin() = 0;
  // Adds one page as drawn; false when the printer gave up.
  virtual bool AddPage(const Bitmap& page) = 0;
  virtual void End() = 0;

  // The pages the user asked for; 0 and 0 for all of them.
  UINT fromPage = 0;
  UINT toPage = 0;
};

// The printer that Print Setup chose, else the system's default printer; null when no printer is
// installed (and Print Setup chose none).
std::unique_ptr<PrintTarget> DefaultPrintTarget();
// The installed printer of that name; null when there is none.
std::unique_ptr<PrintTarget> NamedPrintTarget(const CString& name);
// The print dialog (modal seam Kind::kPrint: IDOK with a path prints to that PDF file, IDOK
// without one on the default target). Null when the user cancelled.
std::unique_ptr<PrintTarget> ChoosePrintTarget();
// Hands a page that was drawn to the test's observer, if one is set.
void PagePrinted(int page, const Bitmap& image);

}  // namespace platform
