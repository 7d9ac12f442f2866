/*
 * Learns a stock object's handle from a throwaway device context, and forwards planned creation
 * failures to the handle tables' counters.
 */
#include "platform/gdi/gdi_testing.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_records.h"

namespace platform::gdi {

HGDIOBJ StockObject(Stock which) {
  Bitmap image(1, 1);
  HDC hdc = CreateBitmapDC(&image);
  const DcRecord* record = FindDc(hdc);
  // Read before DeleteBitmapDC destroys the record; the stock object itself outlives it. Null when
  // the table had no slot left for the device context.
  HGDIOBJ handle = record == nullptr          ? nullptr
                   : which == Stock::BlackPen ? static_cast<HGDIOBJ>(record->pen)
                                              : static_cast<HGDIOBJ>(record->brush);
  DeleteBitmapDC(hdc);
  return handle;
}

void FailCreationForTesting(Creation what, int times) { PlanCreationFailures(what, times); }
}  // namespace platform::gdi
