// What tests observe of toolbars and status bars: buttons and panes as shown, and the pointer and
// clicks on the buttons.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "platform/afx/bars/control_bar_testing.h"
#include "platform/afx/bars/status_bar.h"
#include "platform/afx/bars/tool_bar.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/qt/afx/bars/qt_status_bar.h"
#include "platform/qt/afx/bars/qt_tool_bar.h"
#include "platform/qt/afx/frames/qt_frame_host.h"

namespace platform {
namespace {

// A null bar gives a null host, so callers need to test only the host.
qt::QtToolBarHost* HostOf(CToolBar* bar) { return bar ? qt::QtToolBarHost::Of(bar->m_hWnd) : nullptr; }

// Delivers the event at once, without the event queue. The widget's own position is worked out
// from the screen position, so a drag can be described in screen coordinates throughout. The
// buttons argument is what is held after the event: the left button for a press or a move, none
// for a release.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
  const QPointF local = widget->mapFromGlobal(QPointF(global));
  QMouseEvent event(type, local, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

std::vector<ToolBarItemState> ToolBarForTesting(CToolBar* bar) {
  std::vector<ToolBarItemState> items;
  qt::QtToolBarHost* host = HostOf(bar);
  if (!host || !host->Bar()) return items;
  QToolBar* qbar = host->Bar();
  // Grows the bar to at least its preferred size, so that no button is left out for want of room,
  // and then makes the layout run now. Without this the rectangles read below could be stale.
  qbar->resize(qbar->sizeHint().expandedTo(qbar->size()));
  if (QLayout* layout = qbar->layout()) layout->activate();
  const std::vector<UINT> ids = host->Items();
  const QList<QAction*> actions = qbar->actions();
  // Ids and actions are paired by position, so the host's items must be in the order of the bar's
  // actions. The loop stops at the shorter of the two lists.
  for (std::size_t i = 0; i < ids.size() && i < std::size_t(actions.size()); ++i) {
    QAction* action = actions[qsizetype(i)];
    ToolBarItemState item;
    item.id = ids[i];
    item.hidden = !action->isVisible();
    item.enabled = action->isEnabled();
    item.checked = action->isChecked();
    item.toolTip = CString(action->toolTip().toStdString());
    if (QWidget* widget = qbar->widgetForAction(action))
      item.accessibleName =
          CString(QAccessible::queryAccessibleInterface(widget)
                      ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString()
                      : std::string());
    // A hidden item keeps the rectangle it was constructed with.
    if (QWidget* widget = qbar->widgetForAction(action); widget && !item.hidden) {
      const QRect r = widget->geometry();
      // Right and bottom are exclusive, as in a Windows RECT. QRect::right() would be one less:
      // left 10 and width 24 give 34 here, but 33 there. The coordinates are relative to the
      // toolbar.
      item.rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    items.push_back(item);
  }
  return items;
}

Bitmap ToolBarButtonImageForTesting(CToolBar* bar, UINT id) {
  qt::QtToolBarHost* host = HostOf(bar);
  QAction* action = host ? host->ActionOf(id) : nullptr;
  if (!action) return Bitmap();
  const QSize size = host->Bar()->iconSize();
  const QImage image = action->icon().pixmap(size, QIcon::Normal).toImage().convertToFormat(QImage::Format_RGB32);
  // Sized from the image and not from iconSize, because an icon may yield a smaller pixmap than
  // was asked for.
  Bitmap out(image.width(), image.height(), 0);
  // The mask drops the alpha byte, which would otherwise spoil comparisons with plain colours:
  // 0xFF336699 is stored as 0x00336699.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) out.At(x, y) = image.pixel(x, y) & 0x00FFFFFFu;
  return out;
}

bool PointAtToolBarButtonForTesting(CToolBar* bar, UINT id) {
  qt::QtToolBarHost* host = HostOf(bar);
  if (!host || !host->Bar()) return false;
  // Id 0 stands for no button: every button gets a leave event, whichever had the pointer before.
  if (id == 0) {
    for (QAction* action : host->Bar()->actions()) {
      if (QWidget* widget = host->Bar()->widgetForAction(action)) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
      }
    }
    return true;
  }
  QAction* action = host->ActionOf(id);
  QWidget* widget = action ? host->Bar()->widgetForAction(action) : nullptr;
  if (!widget) return false;
  // The point lies just inside the button's top left corner. The real pointer does not move; the
  // button only receives the event.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(widget, &enter);
  return true;
}

bool ClickToolBarButtonForTesting(CToolBar* bar, UINT id) {
  qt::QtToolBarHost* host = HostOf(bar);
  QAction* action = host ? host->ActionOf(id) : nullptr;
  // A hidden or disabled button cannot be clicked by a user, so it is reported as false and not
  // triggered.
  if (!action || !action->isVisible() || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

// The text last set for the pane, even while the pane is blanked.
CString StatusBarPaneTextForTesting(CStatusBar* bar, int index) {
  qt::QtStatusBarHost* host = bar ? qt::QtStatusBarHost::Of(bar->m_hWnd) : nullptr;
  return host ? host->PaneText(index) : CString();
}

// What the label displays now: empty while the pane is not shown, even if a text is set for it.
CString StatusBarPaneShownForTesting(CStatusBar* bar, int index) {
  qt::QtStatusBarHost* host = bar ? qt::QtStatusBarHost::Of(bar->m_hWnd) : nullptr;
  return host ? CString(host->ShownText(index).toStdString()) : CString();
}

// Without a host or a bar widget the placement comes back as constructed.
ToolBarPlacement ToolBarPlacementForTesting(CToolBar* bar) {
  ToolBarPlacement placement;
  qt::QtToolBarHost* host = HostOf(bar);
  if (!host || !host->Bar()) return placement;
  QToolBar* qbar = host->Bar();
  placement.dockedSide = host->DockedSide();
  placement.floating = qbar->isWindow();
  const Qt::WindowFlags flags = qbar->windowFlags();
  // The frameless hint overrides the title hint, and a docked bar has no caption whatever its
  // flags say. The close box in turn counts only on a bar with a caption.
  placement.caption = placement.floating && (flags & Qt::WindowTitleHint) && !(flags & Qt::FramelessWindowHint);
  placement.closeBox = placement.caption && (flags & Qt::WindowCloseButtonHint);
  placement.shown = host->IsShown();
  placement.movable = qbar->isMovable();
  placement.floatable = qbar->isFloatable();
  const Qt::ToolBarAreas areas = qbar->allowedAreas();
  placement.vertical = qbar->orientation() == Qt::Vertical;
  placement.grip = !placement.floating && qbar->isMovable() && !host->GripRect().isEmpty();
  // Translates Qt's area flags one by one, so a bar allowed at left and right yields both CBRS
  // bits and one allowed nowhere yields 0.
  placement.allowedSides =
      (areas & Qt::LeftToolBarArea ? CBRS_ALIGN_LEFT : 0) | (areas & Qt::TopToolBarArea ? CBRS_ALIGN_TOP : 0) |
      (areas & Qt::RightToolBarArea ? CBRS_ALIGN_RIGHT : 0) | (areas & Qt::BottomToolBarArea ? CBRS_ALIGN_BOTTOM : 0);
  return placement;
}

int ControlBarWidthForTesting(CControlBar* bar) {
  if (!bar) return 0;
  // Tries the handle as a toolbar first and then as a status bar. A handle that is neither gives
  // 0, as does a bar whose widget has gone.
  if (qt::QtToolBarHost* tool = qt::QtToolBarHost::Of(bar->m_hWnd)) return tool->Bar() ? tool->Bar()->width() : 0;
  if (qt::QtStatusBarHost* status = qt::QtStatusBarHost::Of(bar->m_hWnd))
    return status->Bar() ? status->Bar()->width() : 0;
  return 0;
}

// A null bar means the frame's menu bar.
bool RightClickShowsMenuForTesting(CFrameWnd* frame, CControlBar* bar) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  if (!host) return false;
  QWidget* target = nullptr;
  if (!bar)
    target = host->MainWindow()->menuBar();
  else if (qt::QtToolBarHost* tool = qt::QtToolBarHost::Of(bar->m_hWnd))
    target = tool->Bar();
  else if (qt::QtStatusBarHost* status = qt::QtStatusBarHost::Of(bar->m_hWnd))
    target = status->Bar();
  if (!target) return false;
  // A menu that did pop up (perhaps in a loop of its own) is noted and closed at once.
  bool popped = false;
  // Must be queued before the event is sent: a menu run in its own loop would block sendEvent
  // until closed, and only a timer firing inside that loop can close it.
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popped = true;
      popup->close();
    }
  });
  const QPoint at(3, 3);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  for (int i = 0; i < 3; ++i) {  // handling events may post more
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents leaves deferred deletions alone, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Catches a menu that opened only after the timer had fired.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popped = true;
    popup->close();
  }
  return popped;
}

// The central widget's rectangle in screen coordinates, right and bottom exclusive. It is empty
// when the bar's parent is not a main window or has no central widget.
RECT ToolBarDockingAreaForTesting(CToolBar* bar) {
  qt::QtToolBarHost* host = HostOf(bar);
  auto* window = host && host->Bar() ? qobject_cast<QMainWindow*>(host->Bar()->parentWidget()) : nullptr;
  QWidget* client = window ? window->centralWidget() : nullptr;
  if (!client) return RECT{0, 0, 0, 0};
  const QPoint origin = client->mapToGlobal(QPoint(0, 0));
  return RECT{origin.x(), origin.y(), origin.x() + client->width(), origin.y() + client->height()};
}

bool FloatToolBarForTesting(CToolBar* bar, POINT topLeft) {
  qt::QtToolBarHost* host = HostOf(bar);
  // Only a docked, movable bar can be floated. The result is then read back from the host, so it
  // tells whether the bar really floats.
  if (!host || !host->Bar() || host->Bar()->isWindow() || !host->Bar()->isMovable()) return false;
  host->Float(QPoint(topLeft.x, topLeft.y));
  return host->IsToolWindow();
}

bool DragToolBarByGripForTesting(CToolBar* bar, POINT pointer) {
  qt::QtToolBarHost* host = HostOf(bar);
  QToolBar* qbar = host ? host->Bar() : nullptr;
  if (!qbar || qbar->isWindow() || !qbar->isMovable()) return false;
  const QRect grip = host->GripRect();
  if (grip.isEmpty()) return false;
  const QPoint from = qbar->mapToGlobal(grip.center()), to(pointer.x, pointer.y);
  SendMouse(qbar, QEvent::MouseButtonPress, from, Qt::LeftButton);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    // Multiplying before dividing keeps the steps even and ends exactly on the target: over 120
    // pixels, step 3 is at 30 and step 12 at 120. Events are processed after each move, so the bar
    // can react during the drag as it would under a real pointer.
    SendMouse(qbar, QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  SendMouse(qbar, QEvent::MouseButtonRelease, to, Qt::NoButton);
  QCoreApplication::processEvents();
  // True means that the drag was played, not that the bar left its place.
  return true;
}

bool DragFloatingToolBarForTesting(CToolBar* bar, POINT pointer) {
  qt::QtToolBarHost* host = HostOf(bar);
  if (!host || !host->IsToolWindow()) return false;
  // The caption is where the pointer holds the window: just above the bar's top left.
  host->Bar()->move(pointer.x - 20, pointer.y + 10);
  host->DockIfOverEdge(QPoint(pointer.x, pointer.y));
  return true;
}

bool DoubleClickFloatingToolBarCaptionForTesting(CToolBar* bar) {
  qt::QtToolBarHost* host = HostOf(bar);
  if (!host || !host->IsToolWindow()) return false;
  // The double click is played as its usual effect, a request to maximize the window.
  host->Bar()->setWindowState(Qt::WindowMaximized);
  return true;
}

bool CloseFloatingToolBarForTesting(CToolBar* bar) {
  qt::QtToolBarHost* host = HostOf(bar);
  if (!host || !host->IsToolWindow()) return false;
  // close() is false when the widget refuses the close event.
  return host->Bar()->close();
}

}  // namespace platform
