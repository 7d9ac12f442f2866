/*
 * Lets tests see the toolbar bitmaps and icons as plain sizes and pixels, without Qt types.
 */
#include <QIcon>
#include <QImage>

#include "platform/afx/resources/resource_images_testing.h"
#include "platform/qt/afx/resources/qt_resource_images.h"

namespace platform {

Bitmap ToolBarImageForTesting(UINT id) {
  const QImage image = qt::ToolBarBitmap(id).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return Bitmap{};
  Bitmap bitmap(image.width(), image.height());
  // The mask drops the opaque alpha byte, so 0xFF102030 becomes 0x102030.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) bitmap.At(x, y) = image.pixel(x, y) & 0xFFFFFFu;
  return bitmap;
}

std::vector<SIZE> IconSizesForTesting(UINT id) {
  std::vector<SIZE> sizes;
  for (const QSize& size : qt::IconResource(id).availableSizes()) sizes.push_back(SIZE{size.width(), size.height()});
  return sizes;
}

// The key stays the same while IconResource hands out copies of one shared icon, and differs once
// the icon is made anew.
std::int64_t IconIdentityForTesting(UINT id) { return qt::IconResource(id).cacheKey(); }

}  // namespace platform
