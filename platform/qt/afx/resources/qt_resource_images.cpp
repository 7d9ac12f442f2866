#include "platform/qt/afx/resources/qt_resource_images.h"

#include <QPixmap>

#include "platform/afx/resources/resources.h"
#include "platform/win32/sys_colors.h"

namespace platform::qt {

QImage ToQImage(const Bitmap& image) {
  QImage out(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.setPixel(x, y, 0xFF000000u | image.At(x, y));
  return out;
}

QImage ToQImage(const IconImage& image) {
  QImage out(image.color.width, image.color.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.color.height; ++y) {
    for (int x = 0; x < image.color.width; ++x) {
      std::uint32_t colour = image.color.At(x, y);
      bool clear = image.IsTransparent(x, y);
      // Qt cannot invert the screen, so a pixel that would is shown black.
      out.setPixel(x, y, clear && colour == 0 ? 0u : clear ? 0xFF000000u : 0xFF000000u | colour);
    }
  }
  return out;
}

QImage ToolBarBitmap(UINT id) {
  Bitmap image;
  if (!DecodeBitmapFile(FindPicture(PictureKind::Bitmap, id), &image)) return QImage();
  MapToolBarColors(image, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE),
                   GetSysColor(COLOR_BTNHIGHLIGHT));
  return ToQImage(image);
}

QIcon IconResource(UINT id) {
  std::vector<IconImage> images;
  QIcon icon;
  if (!DecodeIconFile(FindPicture(PictureKind::Icon, id), &images)) return icon;
  for (const IconImage& image : images) icon.addPixmap(QPixmap::fromImage(ToQImage(image)));
  return icon;
}

}  // namespace platform::qt
