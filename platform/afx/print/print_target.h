#pragma once
// Where a print job's pages go; the backend supplies the targets (print_backend.h). Internal to
// the platform's printing files; the Qt side is platform/qt/afx/print/qt_print.cpp.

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

  // The job's name, which print queues and the files printed to show: the document's title.
  CString jobName;
  // The pages the user asked for; 0 and 0 for all of them.
  UINT fromPage = 0;
  UINT toPage = 0;
};

// Hands a page that was drawn to the test's observer, if one is set.
void PagePrinted(int page, const Bitmap& image);

}  // namespace platform
