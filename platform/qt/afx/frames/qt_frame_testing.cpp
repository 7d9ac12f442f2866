// What tests observe of frames: their menu bars, captions and accelerators.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>

#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/afx/frames/qt_frame_menu.h"
#include "platform/qt/afx/frames/qt_mdi.h"

namespace platform {

std::vector<MenuItemState> MenuBarForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  return host && host->Menu() ? host->Menu()->Snapshot() : std::vector<MenuItemState>{};
}

CString CaptionForTesting(CWnd* wnd) { return wnd ? FramesToolkit().WindowCaption(wnd->m_hWnd) : CString(); }

CString AccessibleNameForTesting(CWnd* wnd) {
  qt::WidgetHost* host = wnd ? qt::WidgetHost::Of(wnd->m_hWnd) : nullptr;
  QAccessibleInterface* accessible =
      host && host->Frame() ? QAccessible::queryAccessibleInterface(host->Frame()) : nullptr;
  return accessible ? CString(accessible->text(QAccessible::Name).toStdString()) : CString();
}

bool PressKeysForTesting(CFrameWnd* frame, const char* keys) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  return host && host->Menu() && host->Menu()->PressKeys(QKeySequence::fromString(QString::fromUtf8(keys)));
}

bool HighlightMenuItemForTesting(CFrameWnd* frame, UINT id) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  QAction* action = host && host->Menu() ? host->Menu()->FindAction(id) : nullptr;
  if (!action) return false;
  QMenu* popup = nullptr;
  for (QObject* object : action->associatedObjects())
    if ((popup = qobject_cast<QMenu*>(object))) break;
  if (!popup) return false;
  if (!popup->isVisible()) {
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

void CloseMenusForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return;
  for (QMenu* menu : host->MainWindow()->findChildren<QMenu*>())
    if (menu->isVisible()) menu->hide();
}

bool PressDocumentWindowKeysForTesting(CFrameWnd* frame, const char* keys) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return false;
  const QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(keys));
  for (QShortcut* shortcut : host->Client()->findChildren<QShortcut*>()) {
    auto* owner = qobject_cast<QWidget*>(shortcut->parent());
    if (shortcut->key() == sequence && owner && owner->isVisible()) {
      emit shortcut->activated();
      return true;
    }
  }
  return false;
}

HWND MdiChildShownActiveForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  auto* area = host ? qobject_cast<QMdiArea*>(host->MainWindow()->centralWidget()) : nullptr;
  if (!area) {  // the area lies in the frame's client pane
    for (QMdiArea* found :
         host ? host->Client()->findChildren<QMdiArea*>(Qt::FindDirectChildrenOnly) : QList<QMdiArea*>())
      area = found;
  }
  QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
  return active ? qt::WidgetHost::WindowOfWidget(active->widget()) : nullptr;
}

}  // namespace platform
