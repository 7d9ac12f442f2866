// What tests observe of print preview, and the user's actions on it, through its widgets.
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/print/print_testing.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/afx/frames/qt_frame_menu.h"
#include "platform/qt/afx/print/qt_print_preview.h"

namespace platform {
namespace {

qt::PreviewWidget* PreviewOf(CFrameWnd* frame) { return frame ? qt::QtPreviewHost::WidgetOf(frame->m_hWnd) : nullptr; }

CString FromQString(const QString& text) { return CString(text.toStdString()); }

}  // namespace

// The answer builds up in steps: a null frame or one without a host leaves the defaults, the menu
// bar and client area are filled in whether or not a preview is up, and the rest needs a preview.
PrintPreviewState PrintPreviewForTesting(CFrameWnd* frame) {
  PrintPreviewState state;
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return state;
  state.menuBarShown = host->Menu() && host->Menu()->IsMenuBarShown();
  // The preview is itself laid over the client area, so it must not count as the client area's own
  // content. isHidden() asks only about the widget itself, so a child still counts as shown while
  // an ancestor is hidden.
  for (QObject* child : host->Client()->children())
    if (auto* widget = qobject_cast<QWidget*>(child);
        widget && !widget->isWindow() && !dynamic_cast<qt::PreviewWidget*>(widget) && !widget->isHidden())
      state.clientAreaShown = true;
  qt::PreviewWidget* preview = PreviewOf(frame);
  if (!preview) return state;
  state.shown = true;
  for (QPushButton* button : preview->Buttons())
    state.buttons.push_back({button->property("platform.previewButtonId").toUInt(), FromQString(button->text()),
                             FromQString(button->toolTip()), button->isEnabled()});
  // RECT's right and bottom lie one past the last pixel, whereas QRect::right() is the last pixel
  // itself. A page at left 10, width 100, gives right 110, not 109.
  for (const QRect& rect : preview->Canvas()->PageRects())
    state.pages.push_back(RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()});
  state.area = SIZE{preview->Canvas()->width(), preview->Canvas()->height()};
  return state;
}

Bitmap PrintPreviewImageForTesting(CFrameWnd* frame) {
  qt::PreviewWidget* preview = PreviewOf(frame);
  if (!preview) return Bitmap(0, 0, 0);
  // grab() paints the canvas into a pixmap, so nothing has to be visible on the screen. RGB32
  // pixels carry 0xFF in the top byte, which the loop masks off.
  const QImage image = preview->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(image.width(), image.height(), 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      bitmap.pixels[std::size_t(y) * image.width() + x] = image.pixel(x, y) & 0x00FFFFFFu;
  return bitmap;
}

// True means the button exists, not that its action ran.
bool ClickPreviewButtonForTesting(CFrameWnd* frame, UINT id) {
  qt::PreviewWidget* preview = PreviewOf(frame);
  QPushButton* button = preview ? preview->Button(id) : nullptr;
  if (!button) return false;
  button->click();  // does nothing while the button is disabled
  return true;
}

bool PointAtPreviewButtonForTesting(CFrameWnd* frame, UINT id) {
  qt::PreviewWidget* preview = PreviewOf(frame);
  if (!preview) return false;
  // Id 0 stands for the pointer being over no button. Each button gets the Leave, since nothing
  // here records which one was entered last.
  if (id == 0) {
    for (QPushButton* button : preview->Buttons()) {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(button, &leave);
    }
    return true;
  }
  QPushButton* button = preview->Button(id);
  if (!button) return false;
  // The real pointer stays where it is; sendEvent delivers at once, through any event filters on
  // the button, so the hover handling has run by the time this returns.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(button, &enter);
  return true;
}

bool ClickPreviewPagesForTesting(CFrameWnd* frame) {
  qt::PreviewWidget* preview = PreviewOf(frame);
  if (!preview) return false;
  QWidget* canvas = preview->Canvas();
  const QPointF at(canvas->width() / 2.0, canvas->height() / 2.0);
  // A press alone, without a release, because PreviewCanvas reacts in mousePressEvent.
  QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(canvas, &press);
  return true;
}

bool PressPreviewKeyForTesting(CFrameWnd* frame, const char* keys) {
  qt::PreviewWidget* preview = PreviewOf(frame);
  if (!preview) return false;
  const QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(keys));
  for (QShortcut* shortcut : preview->Keys())
    if (shortcut->key() == sequence && shortcut->isEnabled()) {
      // Emitting the signal directly needs no keyboard focus or active window, which a real key
      // event would. Only the first enabled match fires.
      emit shortcut->activated();
      return true;
    }
  return false;
}

}  // namespace platform
