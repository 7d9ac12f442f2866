// The pictures, registered as the bytes of their files. They are drawn by
// tools/draw_pictures.py, which also describes each of them.

#include "platform/afx/resources/resources.h"
#include "platform/win32/cursor.h"
#include "res/embedded_pictures.h"
#include "res/resource.h"

namespace {

using platform::PictureKind;

const platform::ResourceRegistration registration([] {
  platform::RegisterPicture(PictureKind::Bitmap, IDR_LIFETYPE, res::pictures::toolbar_bmp());
  platform::RegisterPicture(PictureKind::Icon, IDR_LIFETYPE, res::pictures::life_ico());
  platform::RegisterPicture(PictureKind::Icon, IDR_SORTTYPE, res::pictures::sort_ico());
  // The main window's icon in every size the desktop may show it at.
  namespace p = res::pictures;
  platform::RegisterIconSizes(IDR_LIFETYPE,
                              {p::kestrune_16_png(), p::kestrune_22_png(), p::kestrune_24_png(), p::kestrune_32_png(),
                               p::kestrune_48_png(), p::kestrune_64_png(), p::kestrune_96_png(), p::kestrune_128_png(),
                               p::kestrune_256_png(), p::kestrune_512_png()});
  platform::RegisterPicture(PictureKind::Cursor, IDC_CELL_CURSOR, res::pictures::cell_cur());
  // The window system keeps cursors of its own, ready for LoadCursor.
  platform::RegisterCursorResource(IDC_CELL_CURSOR, res::pictures::cell_cur().data(), res::pictures::cell_cur().size());
});

}  // namespace
