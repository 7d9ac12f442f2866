#include "platform/qt/win32/qt_window_host.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <span>

#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_display.h"
#include "platform/qt/win32/qt_layout_changes.h"
#include "platform/qt/win32/qt_window_events.h"
#include "platform/qt/win32/qt_x_image_put.h"
#include "platform/win32/messages.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_record.h"
#include "platform/win32/window_styles.h"
#include "platform/win32/window_testing.h"

namespace platform {
FramePutObserver& detail::FramePutTestObserver() {
  static FramePutObserver observer;
  return observer;
}
}  // namespace platform

namespace platform::qt {
namespace {
constexpr char kWindowProperty[] = "platform.hwnd";

// The pixels of a rectangle whose right and bottom are excluded.
QRect RectOf(const RECT& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The region of rectangles, for the paths that hand the toolkit a region.
QRegion RegionOf(std::span<const QRect> parts) {
  QRegion region;
  for (const QRect& part : parts) region += part;
  return region;
}
}  // namespace

WidgetHost::WidgetHost(QWidget* frame, QWidget* client) : m_frame(frame), m_client(client) { WatchDisplays(); }

WidgetHost::~WidgetHost() {
  if (auto* image = dynamic_cast<ImageWidget*>(m_client.data())) image->SetWindow(nullptr);
  if (m_client) m_client->setProperty(kWindowProperty, QVariant());
  if (!m_frame) return;
  m_frame->hide();
  // Deleting a widget inside one of its own events would pull it out from under Qt.
  if (EventTranslator::Translating())
    m_frame->deleteLater();
  else
    delete m_frame.data();
}

HWND WidgetHost::WindowOfWidget(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    QVariant value = widget->property(kWindowProperty);
    if (value.isValid()) return reinterpret_cast<HWND>(value.value<quintptr>());
  }
  return nullptr;
}

WidgetHost* WidgetHost::Of(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? dynamic_cast<WidgetHost*>(record->host.get()) : nullptr;
}

void WidgetHost::Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) {
  m_hWnd = hWnd;
  m_client->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hWnd)));
  if (auto* image = dynamic_cast<ImageWidget*>(m_client.data())) image->SetWindow(hWnd);
  m_client->setMouseTracking(true);  // mouse moves without a button held are messages too
  auto* translator = new EventTranslator(hWnd, m_client, m_frame);  // a child of the frame: goes with it
  m_client->installEventFilter(translator);
  if (m_frame != m_client) m_frame->installEventFilter(translator);
  if (auto* parentHost = dynamic_cast<WidgetHost*>(parent)) m_frame->setParent(parentHost->Client());
  m_frame->setGeometry(cs.x, cs.y, cs.cx > 0 ? cs.cx : 0, cs.cy > 0 ? cs.cy : 0);
  if (cs.lpszName) m_frame->setWindowTitle(QString::fromUtf8(cs.lpszName));
}

void WidgetHost::Show(int nCmdShow) {
  if (!m_frame) return;
  const bool window = m_frame->isWindow();
  switch (nCmdShow) {
    case SW_HIDE:
      m_frame->hide();
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      window ? m_frame->showMinimized() : m_frame->show();
      break;
    case SW_SHOWMAXIMIZED:
      window ? m_frame->showMaximized() : m_frame->show();
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      window ? m_frame->showNormal() : m_frame->show();
      break;
    default:
      m_frame->show();
      break;
  }
}

bool WidgetHost::IsVisible() const { return m_client && m_client->isVisible(); }

bool WidgetHost::IsObscured() const {
  const std::uint64_t changes = LayoutChanges();
  if (changes != 0 && m_obscuredAt == changes) return m_obscured;
  m_obscured = WorkOutObscured();
  m_obscuredAt = changes;
  return m_obscured;
}

bool WidgetHost::WorkOutObscured() const {
  if (!m_client || !m_client->isVisible()) return true;
  const QWidget* top = m_client->window();
  if (top->isMinimized()) return true;
  // What is left of the client area, in the top-level window's coordinates, once every widget
  // stacked above it or above one of its ancestors is taken away and each ancestor clips it.
  auto areaOf = [top](const QWidget* widget) { return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size()); };
  QRegion visible(areaOf(m_client));
  for (const QWidget* widget = m_client; widget != top && !visible.isEmpty(); widget = widget->parentWidget()) {
    const QWidget* parent = widget->parentWidget();
    if (!parent) break;
    visible &= areaOf(parent);
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i) {
      const auto* above = qobject_cast<const QWidget*>(siblings[i]);
      if (above && !above->isWindow() && above->isVisible() && !above->testAttribute(Qt::WA_TranslucentBackground))
        visible -= areaOf(above);
    }
  }
  return visible.isEmpty();
}

bool WidgetHost::ShowsImage() const { return dynamic_cast<const ImageWidget*>(m_client.data()) != nullptr; }

PixelMemory* WidgetHost::ShownImageMemory() const {
  const auto* image = dynamic_cast<const ImageWidget*>(m_client.data());
  return image && image->PutsDirectly() ? XImagePut::ShownImageMemory() : nullptr;
}

SIZE WidgetHost::ClientSize() const { return CurrentSize().client; }

UINT WidgetHost::SizeType() const { return CurrentSize().type; }

const WidgetHost::Size& WidgetHost::CurrentSize() const {
  const std::uint64_t changes = LayoutChanges();
  if (changes != 0 && m_sizeAt == changes && m_client) return m_size;
  m_size.client = m_client ? SIZE{m_client->width(), m_client->height()} : SIZE{0, 0};
  m_size.type = SIZE_RESTORED;
  if (m_frame && m_frame->isWindow()) {
    if (m_frame->isMinimized())
      m_size.type = SIZE_MINIMIZED;
    else if (m_frame->isMaximized())
      m_size.type = SIZE_MAXIMIZED;
  }
  m_sizeAt = m_client && m_client->isVisible() ? changes : 0;
  return m_size;
}

POINT WidgetHost::ClientOrigin() const {
  if (!m_client) return POINT{0, 0};
  // A hidden widget (or one in a hidden parent) is moved without an event, so only a shown one's
  // origin is kept; hiding it is such an event, so a kept origin's widget is still shown.
  const std::uint64_t changes = LayoutChanges();
  if (changes != 0 && m_originAt == changes) return m_origin;
  const QPoint origin = m_client->mapToGlobal(QPoint(0, 0));
  m_origin = POINT{origin.x(), origin.y()};
  m_originAt = m_client->isVisible() ? changes : 0;
  return m_origin;
}

void WidgetHost::ShownImageChanged() {
  if (auto* image = dynamic_cast<ImageWidget*>(m_client.data()))
    image->Repaint(nullptr);
  else if (m_client)
    m_client->update();
}

void WidgetHost::ShownImageChanged(const RECT* changed, int count) {
  if (!m_client) return;
  if (auto* image = dynamic_cast<ImageWidget*>(m_client.data())) {
    image->Repaint(changed, count);
    return;
  }
  QRegion region;
  for (int i = 0; i < count; ++i) region += RectOf(changed[i]);
  m_client->update(region);
}

ImageWidget::ImageWidget() {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers the widget; nothing to clear first
  setAutoFillBackground(false);
  // A native window makes its ancestors and their siblings native too (so that they stack as
  // before); painting on screen leaves the widget out of the backing store and its flushes.
  if (XImagePut::Possible()) {
    XImagePut::KeepChildWindowsNameless();
    m_direct = true;
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
  }
}

ImageWidget::~ImageWidget() = default;

HWND ImageWidget::Window() const { return m_hWnd ? m_hWnd : WidgetHost::WindowOfWidget(this); }

QPaintEngine* ImageWidget::paintEngine() const { return m_direct ? nullptr : QWidget::paintEngine(); }

void ImageWidget::Repaint(const QRegion* region) {
  // A window on the screen takes the parts as the event loop's pass ends, after the paint that
  // changed them (the image is then in its steady state and put without a copy): the toolkit's
  // paint would only hand them on at about that time, after a clip that the X server makes for a
  // native window anyway (every widget that can lie over it is native too, or a window of its own).
  if (m_direct && OnTheScreen()) {
    const QRegion parts = region ? *region & rect() : QRegion(rect());
    m_toPut.insert(m_toPut.end(), parts.begin(), parts.end());
    QueuePut();
    return;
  }
  m_requested += region ? *region : QRegion(rect());
  region ? update(*region) : update();
}

void ImageWidget::Repaint(const RECT* changed, int count) {
  if (m_direct && OnTheScreen()) {
    const QRect whole = rect();
    for (int i = 0; i < count; ++i)
      if (const QRect within = RectOf(changed[i]) & whole; !within.isEmpty()) m_toPut.push_back(within);
    QueuePut();
    return;
  }
  QRegion region;
  for (int i = 0; i < count; ++i) region += RectOf(changed[i]);
  Repaint(&region);
}

void ImageWidget::QueuePut() {
  // Many repaints within one pass are put as the rectangle that holds them all.
  constexpr std::size_t kMostParts = 64;
  if (m_toPut.size() > kMostParts) {
    QRect all;
    for (const QRect& part : m_toPut) all |= part;
    m_toPut.assign(1, all);
  }
  if (m_putQueued) return;
  m_putQueued =
      XImagePut::BeforeThePassEnds(this, [](QObject* widget) { static_cast<ImageWidget*>(widget)->PutQueued(); });
  if (m_putQueued) return;
  // No connection to put through after all: the toolkit paints them.
  const QRegion parts = RegionOf(m_toPut);
  m_toPut.clear();
  m_requested += parts;
  update(parts);
}

bool ImageWidget::OnTheScreen() const { return isVisible() && updatesEnabled() && testAttribute(Qt::WA_Mapped); }

void ImageWidget::PutQueued() {
  m_putQueued = false;
  m_putting.swap(m_toPut);
  m_toPut.clear();
  if (m_putting.empty()) return;
  // Hidden since, or painted by the toolkit from now on: as any other repaint then.
  if (!m_direct || !OnTheScreen()) {
    const QRegion parts = RegionOf(m_putting);
    m_putting.clear();
    m_requested += parts;
    update(parts);
    return;
  }
  const bool put = PutDirectly(m_putting);
  m_putting.clear();
  if (!put) {
    PaintThroughToolkitFromNowOn();
    return;
  }
  if (const auto& observer = detail::FramePutTestObserver()) observer(Window());
}

void ImageWidget::PaintThroughToolkitFromNowOn() {
  // Starting with all of it: what the window showed is unknown.
  m_direct = false;
  setAttribute(Qt::WA_PaintOnScreen, false);
  update();
}

void ImageWidget::paintEvent(QPaintEvent* event) {
  const QRect uncovered = (event->region() - m_requested).boundingRect();
  // One paint puts up every part asked for that can be seen; the toolkit drops the rest.
  m_requested = QRegion();
  HostExposed(Window(), uncovered.isEmpty()
                            ? RECT{0, 0, 0, 0}
                            : RECT{uncovered.left(), uncovered.top(), uncovered.right() + 1, uncovered.bottom() + 1});
  // A paint redirected elsewhere (a grab) goes through the toolkit whatever the screen takes.
  if (m_direct && !redirected(nullptr)) {
    if (!PutDirectly(event->region())) PaintThroughToolkitFromNowOn();
    return;
  }
  PaintThroughToolkit(event->region());
}

bool ImageWidget::PutDirectly(const QRegion& parts) {
  if (!m_put || m_put->Window() != winId()) m_put = XImagePut::ForWidget(this);
  if (!m_put) return false;
  const HWND hWnd = Window();
  const Bitmap* shown = ShownPixels(hWnd);
  if (!shown || shown->width == 0 || shown->height == 0) {
    m_put->Put(Bitmap(), QRegion(), parts, true);
    return true;
  }
  const QRect imageRect(0, 0, shown->width, shown->height);
  // A paint under way (one that lets the event loop run) draws on the image without asking first.
  const bool steady = !ShownImagePainting(hWnd);
  // Each tick's parts lie within the image: no regions to work out (and allocate) for that.
  if (imageRect.contains(parts.boundingRect()))
    m_put->Put(*shown, parts, QRegion(), steady);
  else
    m_put->Put(*shown, parts & imageRect, parts - imageRect, steady);
  return true;
}

bool ImageWidget::PutDirectly(std::span<const QRect> parts) {
  const Bitmap* shown = ShownPixels(Window());
  const QRect imageRect = shown ? QRect(0, 0, shown->width, shown->height) : QRect();
  // Each tick's parts lie within the image: put as they are, with no region to work out.
  if (m_put && m_put->Window() == winId() && !imageRect.isEmpty() &&
      std::all_of(parts.begin(), parts.end(), [&](const QRect& part) { return imageRect.contains(part); })) {
    m_put->Put(*shown, parts, !ShownImagePainting(Window()));
    return true;
  }
  return PutDirectly(RegionOf(parts));
}

void ImageWidget::PaintThroughToolkit(const QRegion& parts) {
  QPainter painter(this);
  const Bitmap* shown = ShownPixels(Window());
  if (!shown || shown->width == 0 || shown->height == 0) {
    painter.fillRect(parts.boundingRect(), Qt::white);
    return;
  }
  // The pixels are 0x00RRGGBB, which Qt reads as an opaque RGB32 image.
  QImage image(reinterpret_cast<const uchar*>(shown->pixels.data()), shown->width, shown->height,
               qsizetype(shown->width) * 4, QImage::Format_RGB32);
  if (shown->width < width() || shown->height < height()) painter.fillRect(rect(), Qt::white);
  // Only the parts being repainted: the rest of the widget on the screen is up to date. Each is
  // drawn under a clip of its own rectangle: under the whole region, which is no rectangle when
  // there are several, Qt copies span by span and hands the spans to its pooled threads.
  const QRect image_rect(0, 0, shown->width, shown->height);
  for (const QRect& part : parts) {
    const QRect area = part & image_rect;
    if (area.isEmpty()) continue;
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), image, area);
  }
}

}  // namespace platform::qt

namespace platform {
WindowHost* qt::QtWin32Backend::CreatePlainHost() {
  auto* widget = new qt::ImageWidget;
  return new qt::WidgetHost(widget, widget);
}
}  // namespace platform
