#include "platform/qt/afx/frames/qt_frame_host.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <climits>

#include "platform/afx/resources/resources.h"
#include "platform/qt/afx/core/qt_cstring.h"
#include "platform/qt/afx/frames/qt_frame_menu.h"
#include "platform/qt/afx/resources/qt_resource_images.h"
#include "platform/qt/qt_backend.h"

namespace platform::qt {
namespace {

constexpr QSize kDefaultFrameSize(900, 650);
// Qt shows the application's name in a top-level window whose title is empty; a zero-width space
// keeps an empty caption empty on the screen.
const QChar kEmptyTitle(0x200B);

// The frame's main window. Its bars and menu bar have no context menu: the toolkit's own one,
// which toggles the bars, is no part of the platform's frames.
class FrameWindow : public QMainWindow {
 public:
  QMenu* createPopupMenu() override { return nullptr; }
};

}  // namespace

QSize FirstFrameSize(const QRect& available) {
  if (available.isEmpty()) return kDefaultFrameSize;
  const QSize room = (available.size() - kDecorationAllowance).expandedTo(QSize(1, 1));
  return kDefaultFrameSize.boundedTo(room);
}

PaneWidget::PaneWidget() { setAutoFillBackground(false); }

void PaneWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (QObject* child : children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) widget->setGeometry(rect());
}

void PaneWidget::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->type() != QEvent::ChildPolished) return;
  if (auto* widget = qobject_cast<QWidget*>(event->child()); widget && !widget->isWindow()) widget->setGeometry(rect());
}

FrameHost::FrameHost() : WidgetHost(new FrameWindow, new PaneWidget) { MainWindow()->setCentralWidget(Client()); }

FrameHost::~FrameHost() = default;

QMainWindow* FrameHost::MainWindow() const { return static_cast<QMainWindow*>(Frame()); }

FrameHost* FrameHost::Of(HWND hWnd) { return dynamic_cast<FrameHost*>(WidgetHost::Of(hWnd)); }

void FrameHost::Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) {
  CREATESTRUCT placed = cs;
  const bool defaultSize = cs.cx <= 0 || cs.cy <= 0;
  if (defaultSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? FirstFrameSize(screen->availableGeometry()) : kDefaultFrameSize;
    placed.cx = size.width();
    placed.cy = size.height();
  }
  WidgetHost::Attach(hWnd, parent, placed);
  // Without a place of its own the window manager places the frame, as the platform would.
  if (defaultSize) MainWindow()->setAttribute(Qt::WA_Moved, false);
  m_menu = std::make_unique<QtFrameMenu>(hWnd, MainWindow());
  // Lay the main window out now, so the client area has its size before the frame is first shown.
  if (QLayout* layout = MainWindow()->layout()) layout->activate();
}

}  // namespace platform::qt

namespace platform {

WindowHost* qt::QtFramesBackend::CreateFrameHost() { return new qt::FrameHost; }

void qt::QtFramesBackend::SetWindowCaption(HWND hWnd, const CString& caption) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  if (!host || !host->Frame()) return;
  QString text = qt::ToQString(caption);
  if (text.isEmpty() && host->Frame()->isWindow()) {
    text = qt::kEmptyTitle;
    // A screen reader reads a window by its caption; one without a caption is the application's.
    const std::string* name = FindString(AFX_IDS_APP_TITLE);
    host->Frame()->setAccessibleName(name ? QString::fromStdString(*name) : QCoreApplication::applicationName());
  } else {
    host->Frame()->setAccessibleName(QString());
  }
  if (host->Frame()->windowTitle() != text) host->Frame()->setWindowTitle(text);
}

CString qt::QtFramesBackend::WindowCaption(HWND hWnd) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  if (!host || !host->Frame()) return CString();
  const QString text = host->Frame()->windowTitle();
  return text == qt::kEmptyTitle ? CString() : CString(text.toStdString());
}

void qt::QtFramesBackend::SetWindowIcon(HWND hWnd, UINT iconId) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  if (!host || !host->Frame()) return;
  // Only a top-level window is shown by the desktop, at its sizes for window icons, up to 512 px. A
  // document window inside the main one shows its icon in its caption alone, so it takes the small
  // renderings only: the large ones would be sent with every document window made (a native one's
  // icon goes to the X server).
  constexpr int kMostCaptionIconSide = 32;
  const QIcon icon = qt::WindowIconResource(iconId, host->Frame()->isWindow() ? INT_MAX : kMostCaptionIconSide);
  if (!icon.isNull()) host->Frame()->setWindowIcon(icon);
}

void qt::QtFramesBackend::BringWindowToFront(HWND hWnd) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  if (!host || !host->Frame() || !host->Frame()->isWindow()) return;
  host->Frame()->raise();
  host->Frame()->activateWindow();
}

FrameMenu* qt::QtFramesBackend::FrameMenuOf(HWND hWnd) {
  qt::FrameHost* host = qt::FrameHost::Of(hWnd);
  return host ? host->Menu() : nullptr;
}

}  // namespace platform
