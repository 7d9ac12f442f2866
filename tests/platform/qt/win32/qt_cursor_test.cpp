/*
 * Checks the way of a cursor from the bytes of a .cur file to the Qt cursor a widget shows. A file
 * built in memory is registered under an id, loaded by that id and set from a WM_SETCURSOR
 * handler, which a simulated mouse move over the window's client widget triggers. The tests then
 * compare the platform's current cursor with the widget's. They also cover the arrow shown where
 * no handler sets a cursor, and files that registration must refuse.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "platform/afx/frames/wnd.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/cursor.h"
#include "support/window_test.h"

namespace {

using testing_support::WindowTest;

constexpr UINT kCursorId = 9131;
// A module handle that is not null makes LoadCursor look among the registered resources; with null
// it looks for a standard cursor.
const HINSTANCE kModule = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x400000));

// Writes the low byte first, as .cur files store their numbers: 0x0102 becomes 02 01.
void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& b, unsigned v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A 32 × 32 monochrome .cur: black at (hotX, hotY), white at (0, 0), transparent elsewhere.
std::vector<unsigned char> CursorFile(int hotX, int hotY) {
  std::vector<unsigned char> b;
  Put16(b, 0), Put16(b, 2), Put16(b, 1);  // directory: a cursor, one image
  b.insert(b.end(), {32, 32, 2, 0});      // entry: size, colours
  Put16(b, unsigned(hotX)), Put16(b, unsigned(hotY));
  // The image takes 304 bytes: a header of 40, a palette of two 4-byte colours, and two masks of
  // 32 rows × 4 bytes, 128 each. It starts at 22, after the 6-byte directory and the 16-byte
  // entry.
  Put32(b, 40 + 8 + 256), Put32(b, 6 + 16);                            // bytes, offset
  Put32(b, 40), Put32(b, 32), Put32(b, 64), Put16(b, 1), Put16(b, 1);  // header: 32 × (32 + 32), 1 bpp
  // The six remaining header fields, 24 bytes, which bring the header to its 40.
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  b.insert(b.end(), {0, 0, 0, 0, 255, 255, 255, 0});  // palette: black, white
  // A pixel with AND bit 1 and XOR bit 0 leaves the screen as it is, so the picture starts out
  // transparent. Clearing the AND bit makes a pixel opaque, and the XOR bit then picks its palette
  // colour.
  std::vector<unsigned char> xorBits(128, 0), andBits(128, 0xFF);
  auto set = [](std::vector<unsigned char>& bits, int x, int y, bool on) {
    // For (13, 4) this is row 31 - 4 = 27 and byte 27 × 4 + 1 = 109, with mask 0x80 >> 5 = 0x04.
    unsigned char& byte = bits[std::size_t(31 - y) * 4 + std::size_t(x) / 8];  // bottom-up rows
    const unsigned char mask = static_cast<unsigned char>(0x80 >> (x % 8));
    byte = on ? byte | mask : byte & ~mask;
  };
  set(andBits, hotX, hotY, false);  // opaque black
  set(andBits, 0, 0, false);
  set(xorBits, 0, 0, true);  // opaque white
  // The colour (XOR) mask comes before the AND mask in the file.
  b.insert(b.end(), xorBits.begin(), xorBits.end());
  b.insert(b.end(), andBits.begin(), andBits.end());
  return b;
}

// Sets the registered cursor itself and returns TRUE, so that default handling does not replace it
// with the arrow. `previous` keeps what SetCursor returned at the latest call.
class CellCursorWnd : public CWnd {
 public:
  BOOL OnSetCursor(CWnd*, UINT, UINT) {
    previous = SetCursor(LoadCursor(kModule, MAKEINTRESOURCE(kCursorId)));
    return TRUE;
  }
  HCURSOR previous = nullptr;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CellCursorWnd, CWnd)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void MoveOver(const CWnd& wnd) {
  QWidget* widget = platform::qt::WidgetHost::Of(wnd.m_hWnd)->Client();
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(widget->mapToGlobal(QPoint(3, 3))), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers before it returns, so the caller can check the cursor right away.
  QCoreApplication::sendEvent(widget, &move);
}

class Cursors : public WindowTest {};

TEST_F(Cursors, AResourceCursorKeepsItsHotSpotAndPicture) {
  std::vector<unsigned char> file = CursorFile(13, 4);
  ASSERT_TRUE(platform::RegisterCursorResource(kCursorId, file.data(), file.size()));
  HCURSOR cursor = LoadCursor(kModule, MAKEINTRESOURCE(kCursorId));
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(platform::CursorIdForTesting(cursor), kCursorId);
  EXPECT_EQ(platform::CursorHotSpotForTesting(cursor).x, 13);
  EXPECT_EQ(platform::CursorHotSpotForTesting(cursor).y, 4);

  CellCursorWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "cursor", WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
  MoveOver(wnd);  // WM_SETCURSOR comes before the move
  EXPECT_EQ(platform::CurrentCursorForTesting(), cursor);
  QCursor shown = platform::qt::WidgetHost::Of(wnd.m_hWnd)->Client()->cursor();
  EXPECT_EQ(shown.hotSpot(), QPoint(13, 4));
  // In ARGB32 a pixel reads as 0xAARRGGBB, so one comparison covers both opacity and colour.
  QImage picture = shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(picture.pixel(13, 4), 0xFF000000u);
  EXPECT_EQ(picture.pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(qAlpha(picture.pixel(20, 20)), 0);

  // The first move already set this cursor, so the second must find it as the one replaced.
  MoveOver(wnd);
  EXPECT_EQ(wnd.previous, cursor) << "SetCursor returns the cursor it replaces";
  wnd.DestroyWindow();
}

TEST_F(Cursors, WindowsWithoutAHandlerShowTheArrow) {
  CWnd plain;
  ASSERT_TRUE(plain.CreateEx(0, nullptr, "plain", WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
  // Clears the current cursor, so that an arrow found below must come from the move.
  SetCursor(nullptr);
  MoveOver(plain);
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  EXPECT_EQ(platform::CurrentCursorForTesting(), arrow);
  EXPECT_EQ(platform::CursorIdForTesting(arrow), 32512u);
  EXPECT_EQ(platform::qt::WidgetHost::Of(plain.m_hWnd)->Client()->cursor().shape(), Qt::ArrowCursor);
  plain.DestroyWindow();
}

TEST_F(Cursors, OnlyMonochromeCursorFilesAreRegistered) {
  std::vector<unsigned char> good = CursorFile(1, 1);
  std::vector<unsigned char> icon = good, colour = good, truncated(good.begin(), good.end() - 1);
  // Byte 2 is the low byte of the directory's type field, 2 for cursors and 1 for icons.
  icon[2] = 1;          // an icon directory, not a cursor
  // The image header starts at 22, and its bit count follows 4 + 4 + 4 + 2 = 14 bytes of other
  // fields.
  colour[22 + 14] = 4;  // 4 bits per pixel
  for (const auto* bytes : {&icon, &colour, &truncated})
    EXPECT_FALSE(platform::RegisterCursorResource(kCursorId + 1, bytes->data(), bytes->size()));
  EXPECT_EQ(LoadCursor(kModule, MAKEINTRESOURCE(kCursorId + 1)), nullptr);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(kCursorId)), nullptr) << "no standard cursor of that id";
}

}  // namespace
