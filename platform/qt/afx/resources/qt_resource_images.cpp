#include "platform/qt/afx/resources/qt_resource_images.h"

#include <QCoreApplication>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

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

namespace {

// The icons made so far, by id, with the bytes each was made from (an id registered again is made
// again). Dropped before the application's end, while the toolkit can still free their pixmaps.
struct MadeIcon {
  std::span<const unsigned char> bytes;
  QIcon icon;
};
std::map<UINT, MadeIcon>* g_icons = nullptr;

// The same for the icons with their renderings, by id and largest side, with the renderings' files
// each was made from.
struct MadeWindowIcon {
  std::span<const unsigned char> bytes;
  std::vector<std::span<const unsigned char>> renderings;
  QIcon icon;
};
std::map<std::pair<UINT, int>, MadeWindowIcon>* g_windowIcons = nullptr;

void DropIcons() {
  delete g_icons;
  g_icons = nullptr;
  delete g_windowIcons;
  g_windowIcons = nullptr;
}

bool SameFiles(const std::vector<std::span<const unsigned char>>& a,
               const std::vector<std::span<const unsigned char>>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.data() == y.data() && x.size() == y.size(); });
}

QIcon MakeIcon(std::span<const unsigned char> bytes) {
  std::vector<IconImage> images;
  QIcon icon;
  if (!DecodeIconFile(bytes, &images)) return icon;
  for (const IconImage& image : images) icon.addPixmap(QPixmap::fromImage(ToQImage(image)));
  return icon;
}

}  // namespace

QIcon IconResource(UINT id) {
  if (!g_icons) {
    g_icons = new std::map<UINT, MadeIcon>;
    g_windowIcons = new std::map<std::pair<UINT, int>, MadeWindowIcon>;
    qAddPostRoutine(&DropIcons);
  }
  const std::span<const unsigned char> bytes = FindPicture(PictureKind::Icon, id);
  auto it = g_icons->find(id);
  if (it == g_icons->end() || it->second.bytes.data() != bytes.data() || it->second.bytes.size() != bytes.size())
    it = g_icons->insert_or_assign(id, MadeIcon{bytes, MakeIcon(bytes)}).first;
  return it->second.icon;
}

QIcon WindowIconResource(UINT id, int mostSide) {
  QIcon icon = IconResource(id);  // also makes the maps
  const std::span<const unsigned char> bytes = FindPicture(PictureKind::Icon, id);
  std::vector<std::span<const unsigned char>> renderings = FindIconSizes(id);
  const std::pair<UINT, int> key(id, mostSide);
  auto it = g_windowIcons->find(key);
  if (it != g_windowIcons->end() && it->second.bytes.data() == bytes.data() &&
      it->second.bytes.size() == bytes.size() && SameFiles(it->second.renderings, renderings))
    return it->second.icon;
  for (std::span<const unsigned char> png : renderings) {
    QPixmap size;
    if (size.loadFromData(png.data(), uint(png.size()), "PNG") && std::max(size.width(), size.height()) <= mostSide)
      icon.addPixmap(size);
  }
  g_windowIcons->insert_or_assign(key, MadeWindowIcon{bytes, std::move(renderings), icon});
  return icon;
}

}  // namespace platform::qt
