#include "platform/qt/afx/bars/qt_tool_bar.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTimer>
#include <QWindow>

#include "platform/afx/bars/control_bar.h"
#include "platform/qt/afx/bars/qt_bar_widget.h"
#include "platform/qt/afx/core/qt_cstring.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/afx/resources/qt_resource_images.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_events.h"
#include "platform/win32/window.h"
#include "platform/win32/window_record.h"

namespace platform::qt {
namespace {

constexpr char kButtonId[] = "platform.toolButtonId";

Qt::ToolBarArea AreaOf(DWORD align) {
  if (align & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
  if (align & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
  if (align & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
  if (align & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
  return Qt::TopToolBarArea;
}

Qt::ToolBarAreas AreasOf(DWORD align) {
  Qt::ToolBarAreas areas;
  if (align & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
  if (align & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
  if (align & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
  if (align & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
  return areas;
}

// Wayland tells a client neither where its windows are nor where the pointer is on the screen.
bool PositionsKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

QtToolBarHost::QtToolBarHost() : m_barObject(m_bar.data()) {
  // Until the frame docks it, the bar stays where it was put.
  m_bar->setMovable(false);
  m_bar->setFloatable(false);
  m_bar->installEventFilter(this);
}

QtToolBarHost::~QtToolBarHost() {
  if (!m_bar) return;
  m_bar->hide();
  if (m_window) m_window->removeToolBar(m_bar);
  DeleteBar();
}

QtToolBarHost* QtToolBarHost::Of(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? dynamic_cast<QtToolBarHost*>(record->host.get()) : nullptr;
}

QAction* QtToolBarHost::ActionOf(UINT id) const {
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i] == id && id != 0) return m_actions[i];
  return nullptr;
}

void QtToolBarHost::Attached(HWND hWnd, const CREATESTRUCT& cs) {
  m_hWnd = hWnd;
  if (cs.lpszName) m_bar->setWindowTitle(QString::fromUtf8(cs.lpszName));
}

void QtToolBarHost::PlaceIn(QMainWindow& window) {
  // A drop docks the bar at once: an animated docking would leave the bar a window of its own
  // for a while after the release, which then looks like a bar left floating.
  window.setAnimated(false);
  window.addToolBar(Qt::TopToolBarArea, m_bar);
}

void QtToolBarHost::SetDocking(DWORD alignAllowed, bool floating) {
  if (!m_bar) return;
  m_allowed = AreasOf(alignAllowed);
  m_bar->setAllowedAreas(m_allowed);
  m_bar->setMovable(alignAllowed != 0);
  m_bar->setFloatable(floating);
}

void QtToolBarHost::DockAt(DWORD align) {
  if (!m_bar || !m_window) return;
  const bool hidden = m_bar->isHidden();
  m_placing = true;
  m_toolWindow = false;
  const Qt::ToolBarArea area = AreaOf(align);
  m_dockedSide = align;
  m_window->addToolBar(area, m_bar);
  m_bar->setOrientation(area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea ? Qt::Vertical : Qt::Horizontal);
  m_bar->setMovable(m_allowed != Qt::ToolBarAreas());
  m_bar->setHidden(hidden);
  m_placing = false;
}

DWORD QtToolBarHost::DockedSide() const {
  if (!m_bar || !m_window || m_bar->isWindow()) return 0;
  switch (m_window->toolBarArea(m_bar)) {
    case Qt::TopToolBarArea:
      return CBRS_ALIGN_TOP;
    case Qt::BottomToolBarArea:
      return CBRS_ALIGN_BOTTOM;
    case Qt::LeftToolBarArea:
      return CBRS_ALIGN_LEFT;
    case Qt::RightToolBarArea:
      return CBRS_ALIGN_RIGHT;
    default:
      return 0;
  }
}

void QtToolBarHost::Float(const QPoint& topLeft) {
  if (!m_bar || !m_window) return;
  m_placing = true;
  // Qt floats a bar frameless and drags it by its handle; as a tool window the window manager
  // gives it a caption and a close box, and moves it by the caption.
  if (!m_bar->isWindow()) m_window->removeToolBar(m_bar);
  m_bar->setParent(m_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  m_bar->setOrientation(Qt::Horizontal);
  m_bar->setMovable(false);                       // no handle: the caption moves it
  m_bar->setWindowTitle(QString(QChar(0x200B)));  // an empty caption, without the application's name
  m_bar->adjustSize();
  m_bar->move(topLeft);
  m_bar->show();
  m_toolWindow = true;
  m_placing = false;
  EnsureMapped(3);
}

void QtToolBarHost::EnsureMapped(int tries) {
  // The toolkit hid and showed the bar's window at the end of its drag just before; a window
  // manager that is still withdrawing that window may drop the new one unmapped. A floating bar
  // that is shown but never came on the screen is shown again once things have settled.
  QTimer::singleShot(300, this, [this, tries] {
    if (!m_bar || !m_toolWindow || !m_bar->isVisible()) return;
    QWindow* window = m_bar->windowHandle();
    if (!window || window->isExposed() || tries <= 0) return;
    m_placing = true;
    m_bar->hide();
    m_bar->show();
    m_placing = false;
    EnsureMapped(tries - 1);
  });
}

QRect QtToolBarHost::GripRect() const {
  if (!m_bar || m_bar->isWindow() || !m_bar->isMovable()) return QRect();
  QStyleOptionToolBar option;
  option.initFrom(m_bar);
  option.features = QStyleOptionToolBar::Movable;
  if (m_bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  option.rect = m_bar->rect();
  return m_bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, m_bar);
}

void QtToolBarHost::DockBack() {
  if (!m_bar || !m_toolWindow) return;
  // Out of the maximised state first, so the bar docks at its own size.
  m_placing = true;
  m_bar->setWindowState(Qt::WindowNoState);
  m_placing = false;
  DockAt(m_dockedSide ? m_dockedSide : CBRS_ALIGN_TOP);
}

bool QtToolBarHost::DockIfOverEdge(const QPoint& pointer) {
  if (!m_bar || !m_window || !m_toolWindow || m_placing) return false;
  QWidget* client = m_window->centralWidget();
  if (!client) return false;
  const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());
  if (!area.contains(pointer)) return false;
  struct Edge {
    DWORD side;
    Qt::ToolBarArea qtArea;
    int distance;
  } edges[] = {
      {CBRS_ALIGN_TOP, Qt::TopToolBarArea, pointer.y() - area.top()},
      {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea, area.bottom() - pointer.y()},
      {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea, pointer.x() - area.left()},
      {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea, area.right() - pointer.x()},
  };
  const Edge* nearest = nullptr;
  for (const Edge& edge : edges)
    if ((m_allowed & edge.qtArea) && edge.distance < kDockBand && (!nearest || edge.distance < nearest->distance))
      nearest = &edge;
  if (!nearest) return false;
  DockAt(nearest->side);
  return true;
}

bool QtToolBarHost::Load(const ToolBarTemplate& layout, UINT bitmapId, const std::function<CString(UINT)>& tipOf) {
  if (!m_bar) return false;
  for (QPointer<QAction>& action : m_actions) delete action.data();
  m_actions.clear();
  m_items.clear();
  int images = 0;
  for (UINT id : layout.items)
    if (id != 0) ++images;
  const QImage strip = ToolBarBitmap(bitmapId);
  if (strip.isNull() || layout.imageWidth <= 0 || layout.imageHeight <= 0 ||
      strip.width() < images * layout.imageWidth || strip.height() < layout.imageHeight)
    return false;

  const QSize imageSize(layout.imageWidth, layout.imageHeight);
  const SIZE button = layout.ButtonSize();
  m_bar->setIconSize(imageSize);
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    const UINT id = layout.items[i];
    m_items.push_back(id);
    if (id == 0) {
      m_actions.emplace_back(m_bar->addSeparator());
      continue;
    }
    const QImage image = strip.copy(layout.ImageOf(i) * layout.imageWidth, 0, layout.imageWidth, layout.imageHeight);
    QAction* action = m_bar->addAction(QIcon(QPixmap::fromImage(image)), QString());
    action->setToolTip(ToQString(tipOf(id)));
    const HWND hWnd = m_hWnd;
    connect(action, &QAction::triggered, this, [hWnd, id] { PostMessage(GetParent(hWnd), WM_COMMAND, id, 0); });
    if (QWidget* widget = m_bar->widgetForAction(action)) {
      // A picture alone says nothing to a screen reader: the button reads as its tooltip.
      widget->setAccessibleName(action->toolTip());
      widget->setFixedSize(button.cx, button.cy);
      widget->setProperty(kButtonId, QVariant(id));
      widget->installEventFilter(this);
    }
    m_actions.emplace_back(action);
  }
  return true;
}

bool QtToolBarHost::HideButton(UINT id, bool hide) {
  QAction* action = ActionOf(id);
  if (!action) return false;
  action->setVisible(!hide);
  return true;
}

void QtToolBarHost::SetButtonState(UINT id, bool enabled, bool checked) {
  QAction* action = ActionOf(id);
  if (!action) return;
  if (action->isEnabled() != enabled) action->setEnabled(enabled);
  if (checked) action->setCheckable(true);
  if (action->isCheckable() && action->isChecked() != checked) action->setChecked(checked);
}

bool QtToolBarHost::HandOverGripDrag(QEvent* event) {
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton || !GripRect().contains(mouse->position().toPoint())) return false;
      if (const DWORD side = DockedSide()) m_dockedSide = side;
      m_gripPress = mouse->position().toPoint();
      return true;
    case QEvent::MouseMove:
      if (!m_gripPress) return false;
      if ((mouse->position().toPoint() - *m_gripPress).manhattanLength() < QApplication::startDragDistance())
        return true;
      m_gripPress.reset();
      Float(m_bar->mapToGlobal(QPoint(0, 0)));
      if (QWindow* window = m_bar->windowHandle()) window->startSystemMove();
      return true;
    case QEvent::MouseButtonRelease:
      if (!m_gripPress) return false;
      m_gripPress.reset();
      return true;
    default:
      return false;
  }
}

bool QtToolBarHost::eventFilter(QObject* watched, QEvent* event) {
  // Compared as a QObject: the bar's own events also come while it is being destroyed.
  if (watched == m_barObject) {
    if (!PositionsKnown() && HandOverGripDrag(event)) return true;
    if (event->type() == QEvent::MouseButtonPress && !m_bar->isWindow()) {
      // A drag by the grip may take the bar off this side (Qt's own docking does not tell).
      if (const DWORD side = DockedSide()) m_dockedSide = side;
    } else if (event->type() == QEvent::WindowStateChange && m_toolWindow && !m_placing &&
               (m_bar->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      // The double click on the caption; docking re-parents the bar, not inside its own event.
      QTimer::singleShot(0, this, [this] { DockBack(); });
    } else if (event->type() == QEvent::MouseButtonRelease && !m_toolWindow && m_bar->isMovable()) {
      // Qt's drag ends with this release; a bar it left floating becomes a tool window there.
      QTimer::singleShot(0, this, [this] {
        if (m_bar && m_bar->isWindow() && !m_toolWindow) Float(m_bar->frameGeometry().topLeft());
      });
    } else if (event->type() == QEvent::Move && m_toolWindow && !m_placing) {
      // The user moves the window by its caption, so the pointer lies on it; docking re-parents
      // the bar, which must not happen inside its own move.
      QTimer::singleShot(0, this, [this] {
        const QPoint pointer = QCursor::pos();
        if (m_bar && m_bar->frameGeometry().contains(pointer)) DockIfOverEdge(pointer);
      });
    }
    return false;
  }
  if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
  const QVariant id = watched->property(kButtonId);
  if (m_hover && id.isValid()) m_hover(event->type() == QEvent::Enter ? id.toUInt() : 0);
  return false;
}

}  // namespace platform::qt

namespace platform {
ToolBarHost* qt::QtBarsBackend::CreateToolBarHost() { return new qt::QtToolBarHost; }
}  // namespace platform
