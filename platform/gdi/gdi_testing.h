#pragma once
// Test seams of the GDI stand-in: how many handles are alive, the stock objects, and making object
// creation fail.

#include "platform/win32/types.h"

namespace platform::gdi {

// Device contexts alive (made by CreateBitmapDC, not yet deleted).
int LiveDcCount();
// Pens and brushes alive, stock objects not counted.
int LiveObjectCount();

enum class Stock { BlackPen, WhiteBrush };
// The handle of the stock pen or brush that every new device context starts with selected.
HGDIOBJ StockObject(Stock which);

enum class Creation { Pen, Brush };
// The next `times` creations of that kind fail (return null); a negative count fails every one until
// the seam is reset with 0.
void FailCreationForTesting(Creation what, int times);

}  // namespace platform::gdi
