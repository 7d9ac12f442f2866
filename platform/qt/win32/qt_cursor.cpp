// Qt cursors for the cursor records: the arrow is Qt's own, a resource becomes a picture cursor
// with its hot spot. They are made once per record and dropped before the application's end,
// while the toolkit can still free them.
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <map>

#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/cursor_backend.h"

namespace platform {
namespace {

struct MadeCursor {
  unsigned version;
  QCursor cursor;
};
std::map<const HCURSOR__*, MadeCursor>* g_cursors = nullptr;

void DropCursors() {
  delete g_cursors;
  g_cursors = nullptr;
}

QCursor MakeCursor(const HCURSOR__& record) {
  if (record.standard) return QCursor(Qt::ArrowCursor);
  const CursorImage& image = record.image;
  QImage picture(reinterpret_cast<const uchar*>(image.argb.data()), image.width, image.height,
                 qsizetype(image.width) * 4, QImage::Format_ARGB32);
  return QCursor(QPixmap::fromImage(picture), int(image.hotSpot.x), int(image.hotSpot.y));
}

QCursor CursorOf(const HCURSOR__* record) {
  if (!record) return QCursor(Qt::BlankCursor);
  if (!g_cursors) {
    g_cursors = new std::map<const HCURSOR__*, MadeCursor>;
    qAddPostRoutine(&DropCursors);
  }
  auto it = g_cursors->find(record);
  if (it == g_cursors->end() || it->second.version != record->version)
    it = g_cursors->insert_or_assign(record, MadeCursor{record->version, MakeCursor(*record)}).first;
  return it->second.cursor;
}

}  // namespace

void qt::QtWin32Backend::ShowCursorOver(HWND hWnd, const HCURSOR__* cursor) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  if (host && host->Client()) host->Client()->setCursor(CursorOf(cursor));
}

}  // namespace platform
