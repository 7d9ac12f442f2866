// What tests observe of frames: their menu bars, captions and accelerators.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>

#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/afx/frames/qt_frame_menu.h"
#include "platform/qt/afx/frames/qt_mdi.h"

namespace platform {

// A null frame, or one without a host or menu, gives an empty list.
std::vector<MenuItemState> MenuBarForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  return host && host->Menu() ? host->Menu()->Snapshot() : std::vector<MenuItemState>{};
}

CString CaptionForTesting(CWnd* wnd) { return wnd ? FramesToolkit().WindowCaption(wnd->m_hWnd) : CString(); }

std::vector<SIZE> WindowIconSizesForTesting(CWnd* wnd) {
  qt::WidgetHost* host = wnd ? qt::WidgetHost::Of(wnd->m_hWnd) : nullptr;
  std::vector<SIZE> sizes;
  if (!host || !host->Frame()) return sizes;
  for (const QSize& size : host->Frame()->windowIcon().availableSizes())
    sizes.push_back(SIZE{size.width(), size.height()});
  // std::unique drops only neighbouring duplicates, so the sizes are sorted first. The order is by
  // area: 16 by 16 makes 256 and comes before 32 by 32 with 1024.
  std::sort(sizes.begin(), sizes.end(), [](SIZE a, SIZE b) { return a.cx * a.cy < b.cx * b.cy; });
  sizes.erase(std::unique(sizes.begin(), sizes.end(), [](SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }),
              sizes.end());
  return sizes;
}

// Asks Qt's accessibility interface instead of reading the widget's property, so a name that Qt
// works out by itself is seen as well.
CString AccessibleNameForTesting(CWnd* wnd) {
  qt::WidgetHost* host = wnd ? qt::WidgetHost::Of(wnd->m_hWnd) : nullptr;
  QAccessibleInterface* accessible =
      host && host->Frame() ? QAccessible::queryAccessibleInterface(host->Frame()) : nullptr;
  return accessible ? CString(accessible->text(QAccessible::Name).toStdString()) : CString();
}

// The keys are given as text, such as "Ctrl+S". They take the accelerators' own path, so a command
// the gate refuses gives false.
bool PressKeysForTesting(CFrameWnd* frame, const char* keys) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  return host && host->Menu() && host->Menu()->PressKeys(QKeySequence::fromString(QString::fromUtf8(keys)));
}

// Opens the popup that holds the item, if it is not open yet, and sends it a mouse move over the
// middle of the item. True means that the move was sent; whether the item then looks highlighted
// is for MenuItemShowsHighlightForTesting to tell.
bool HighlightMenuItemForTesting(CFrameWnd* frame, UINT id) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  QAction* action = host && host->Menu() ? host->Menu()->FindAction(id) : nullptr;
  if (!action) return false;
  QMenu* popup = nullptr;
  // An action can belong to several objects; the first menu among them is used.
  for (QObject* object : action->associatedObjects())
    if ((popup = qobject_cast<QMenu*>(object))) break;
  if (!popup) return false;
  if (!popup->isVisible()) {
    // Other open menus are hidden first, so that this popup does not open on top of them.
    CloseMenusForTesting(frame);
    QMenuBar* bar = host->MainWindow()->menuBar();
    popup->popup(bar->mapToGlobal(QPoint(0, bar->height())));
  }
  const QPoint at = popup->actionGeometry(action).center();
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(popup->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(popup, &move);
  return true;
}

// Judges by the pixels drawn, so the popup must be open already; a closed one gives false.
bool MenuItemShowsHighlightForTesting(CFrameWnd* frame, UINT id) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  QAction* action = host && host->Menu() ? host->Menu()->FindAction(id) : nullptr;
  QMenu* popup = nullptr;
  for (QObject* object : action ? action->associatedObjects() : QList<QObject*>())
    if ((popup = qobject_cast<QMenu*>(object))) break;
  if (!popup || !popup->isVisible()) return false;
  const QRect item = popup->actionGeometry(action);
  // RGB32 pixels read back with full alpha, as an opaque palette colour does, so the comparison
  // below depends on the colour alone.
  const QImage image = popup->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb highlight = popup->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  qsizetype lit = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) lit += image.pixel(x, y) == highlight;
  // More than half of the pixels must match exactly, which leaves room for the text: an item of
  // 100 by 20 has 2000 pixels and needs at least 1001. An empty image gives false.
  return lit * 2 > qsizetype(image.width()) * image.height();
}

// Returns whether the menu bar has an active item after the key. "Alt" is sent as a press and a
// release; any other key, such as "F10", must belong to an enabled shortcut of the main window.
bool PressMenuBarKeyForTesting(CFrameWnd* frame, const char* key) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return false;
  QMainWindow* window = host->MainWindow();
  const QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(key));
  if (std::string(key) == "Alt") {
    // Delivered where the keyboard is, and on up to the window, as the toolkit delivers keys.
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  } else {
    bool pressed = false;
    // Emitting the signal by hand bypasses the shortcut's enabled state, so that is checked here.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
      if (shortcut->key() == sequence && shortcut->isEnabled()) {
        emit shortcut->activated();
        pressed = true;
        break;
      }
    if (!pressed) return false;
  }
  return window->menuBar()->activeAction() != nullptr;
}

// Escape goes straight to the menu bar, wherever the keyboard focus is.
void LeaveMenuBarForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(host->MainWindow()->menuBar(), &press);
}

void CloseMenusForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return;
  // The search covers all descendants, since the popups are children of the menu bar and submenus
  // are children of their popups.
  for (QMenu* menu : host->MainWindow()->findChildren<QMenu*>())
    if (menu->isVisible()) menu->hide();
}

bool PressDocumentWindowKeysForTesting(CFrameWnd* frame, const char* keys) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return false;
  const QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(keys));
  for (QShortcut* shortcut : host->Client()->findChildren<QShortcut*>()) {
    auto* owner = qobject_cast<QWidget*>(shortcut->parent());
    // Several document windows may have a shortcut for the same keys; those whose owner is hidden
    // are passed over, and the first visible one is activated.
    if (shortcut->key() == sequence && owner && owner->isVisible()) {
      emit shortcut->activated();
      return true;
    }
  }
  return false;
}

// Looks for the MDI area as the central widget first and then directly inside the client pane.
// Without an area or an active subwindow the result is null.
HWND MdiChildShownActiveForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  auto* area = host ? qobject_cast<QMdiArea*>(host->MainWindow()->centralWidget()) : nullptr;
  if (!area) {  // the area lies in the frame's client pane
    for (QMdiArea* found :
         host ? host->Client()->findChildren<QMdiArea*>(Qt::FindDirectChildrenOnly) : QList<QMdiArea*>())
      area = found;
  }
  QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
  // The handle belongs to the widget inside the subwindow, not to the QMdiSubWindow around it.
  return active ? qt::WidgetHost::WindowOfWidget(active->widget()) : nullptr;
}

}  // namespace platform
