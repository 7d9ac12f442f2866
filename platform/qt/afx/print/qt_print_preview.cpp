/*
 * Shows print preview inside a frame's client area: the client's visible children are hidden, and
 * a button bar above a scrollable page canvas takes their place until the host is destroyed.
 * Buttons and keys do no work themselves; they post WM_COMMAND to the frame. Hovering over a
 * button and clicking on the canvas go to handlers set through the host. Page bitmaps travel the
 * other way: the host copies them into images, and the canvas works out a scale from the zoom
 * level and its viewport, places the pages and paints them.
 */
#include "platform/qt/afx/print/qt_print_preview.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

#include "platform/afx/print/print_preview.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/qt/afx/core/qt_cstring.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/qt_backend.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"

namespace platform::qt {
namespace {

constexpr char kButtonId[] = "platform.previewButtonId";
constexpr int kGap = 12;    // around and between the pages
constexpr int kShadow = 3;  // the pages' shadow, below and to the right
const QColor kGround(128, 128, 128);

// A page's pixels are 0x00RRGGBB; Qt's RGB32 wants 0xFF in the top byte.
QImage ImageOf(const Bitmap& page) {
  QImage image(page.width, page.height, QImage::Format_RGB32);
  for (int y = 0; y < page.height; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    // Rows are packed without padding, so pixel (x, y) is at y * width + x. Setting the top byte
    // turns 0x00FF8000 into 0xFFFF8000.
    for (int x = 0; x < page.width; ++x) line[x] = 0xFF000000u | page.pixels[std::size_t(y) * page.width + x];
  }
  return image;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QScrollArea* area) : m_area(area) {
  // Qt does not clear the background for this widget, so paintEvent must fill the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

// An empty image stands for a place without a page. One size serves for all pages, that of the
// last image that is not empty; if there is none, the size stays empty and only the ground is
// painted.
void PreviewCanvas::SetPages(std::vector<QImage> pages, int zoom) {
  m_pages = std::move(pages);
  m_zoom = zoom;
  m_pageSize = QSize();
  for (const QImage& page : m_pages)
    if (!page.isNull()) m_pageSize = page.size();
  UpdateSize();
  update();
}

// Zoom 0 fits all places side by side, 1 lies between one fitted page and full size, and anything
// else is at least full size. For a 1000 by 1000 page in a 627 by 627 viewport, one page fits at
// (627 - 24 - 3) / 1000 = 0.6, so zoom 1 gives 0.8 and zoom 2 gives 1.2; two places at zoom 0 give
// (627 - 36 - 6) / 2000 = 0.2925.
double PreviewCanvas::Scale() const {
  if (m_pageSize.isEmpty()) return 1.0;
  const QSize viewport = m_area->viewport()->size();
  const int places = std::max<int>(1, int(m_pages.size()));
  auto fit = [&](int n) {
    const double across = double(viewport.width() - (n + 1) * kGap - kShadow * n) / (n * m_pageSize.width());
    const double down = double(viewport.height() - 2 * kGap - kShadow) / m_pageSize.height();
    // A viewport narrower than the gaps makes the quotient negative; the floor keeps the scale
    // positive.
    return std::max(0.01, std::min(across, down));
  };
  const double one = fit(1);
  switch (m_zoom) {
    case 0:
      return fit(places);
    case 1:
      return one < 1.0 ? (one + 1.0) / 2 : one * 1.5;
    default:
      return std::max(1.0, one * 2);
  }
}

// At zoom 0 the scroll area stretches the canvas to its viewport. Otherwise the canvas gets a
// fixed size with room for one page, its gaps and shadow, and the area scrolls over it: 1000
// pixels at 0.8 need 800 + 24 + 3 = 827.
void PreviewCanvas::UpdateSize() {
  if (m_zoom == 0 || m_pageSize.isEmpty()) {
    m_area->setWidgetResizable(true);
    return;
  }
  m_area->setWidgetResizable(false);
  const double scale = Scale();
  resize(int(m_pageSize.width() * scale) + 2 * kGap + kShadow, int(m_pageSize.height() * scale) + 2 * kGap + kShadow);
}

std::vector<QRect> PreviewCanvas::PageRects() const {
  std::vector<QRect> rects;
  if (m_pageSize.isEmpty()) return rects;
  const double scale = Scale();
  const QSize shown(int(m_pageSize.width() * scale), int(m_pageSize.height() * scale));
  const int places = int(m_pages.size());
  // The width is shared equally between the places and each page is centred in its own. With two
  // places in 627 pixels each gets (627 - 36) / 2 = 295, so pages 292 wide start at 13 and 320.
  const int placeWidth = (width() - (places + 1) * kGap) / std::max(1, places);
  for (int i = 0; i < places; ++i) {
    if (m_pages[std::size_t(i)].isNull()) {
      // An empty rectangle keeps the indices in step with m_pages, which paintEvent relies on.
      rects.emplace_back();
      continue;
    }
    const int left = kGap + i * (placeWidth + kGap) + (placeWidth - shown.width()) / 2;
    const int top = (height() - shown.height()) / 2;
    rects.emplace_back(QPoint(left, top), shown);
  }
  return rects;
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const std::vector<QRect> rects = PageRects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const QRect& page = rects[i];
    if (page.isEmpty()) continue;
    painter.fillRect(page.translated(kShadow, kShadow), Qt::black);
    painter.drawImage(page, m_pages[i]);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is drawn
    // one smaller to stay on the page.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
  }
}

void PreviewCanvas::mousePressEvent(QMouseEvent*) {
  if (m_click) m_click();
}

void PreviewCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The pages are centred, so a new size moves them all.
  update();
}

PreviewWidget::PreviewWidget(HWND hWndFrame, const std::vector<PreviewButton>& buttons) {
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QWidget;
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 3, 4, 3);
  for (const PreviewButton& entry : buttons) {
    auto* button = new QPushButton(ToQString(entry.text), bar);
    button->setAutoDefault(false);
    button->setToolTip(ToQString(entry.tip));
    // The id travels with the button, so that Button and eventFilter can read it back from the
    // object alone.
    button->setProperty(kButtonId, QVariant(entry.id));
    button->installEventFilter(this);
    const UINT id = entry.id;
    // Posted, not sent, so the command runs after the click has been delivered; it may end the
    // preview and with it this button.
    connect(button, &QPushButton::clicked, this, [hWndFrame, id] { PostMessage(hWndFrame, WM_COMMAND, id, 0); });
    row->addWidget(button);
    m_buttons.push_back(button);
  }
  row->addStretch(1);
  column->addWidget(bar);

  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setAlignment(Qt::AlignCenter);
  QPalette ground = area->palette();
  ground.setColor(QPalette::Window, kGround);
  area->viewport()->setPalette(ground);
  area->viewport()->setBackgroundRole(QPalette::Window);
  area->viewport()->setAutoFillBackground(true);
  m_canvas = new PreviewCanvas(area);
  area->setWidget(m_canvas);
  area->setWidgetResizable(true);
  column->addWidget(area, 1);

  const std::pair<QKeySequence, UINT> keys[] = {{QKeySequence(Qt::Key_Escape), AFX_ID_PREVIEW_CLOSE},
                                                {QKeySequence(Qt::Key_PageDown), AFX_ID_PREVIEW_NEXT},
                                                {QKeySequence(Qt::Key_PageUp), AFX_ID_PREVIEW_PREV}};
  for (const auto& [sequence, id] : keys) {
    auto* shortcut = new QShortcut(sequence, this, nullptr, nullptr, Qt::WindowShortcut);
    // A plain copy, because a lambda cannot portably capture a structured binding before C++20.
    const UINT command = id;
    connect(shortcut, &QShortcut::activated, this,
            [hWndFrame, command] { PostMessage(hWndFrame, WM_COMMAND, command, 0); });
    m_keys.push_back(shortcut);
  }
}

QPushButton* PreviewWidget::Button(UINT id) const {
  for (QPushButton* button : m_buttons)
    if (button->property(kButtonId).toUInt() == id) return button;
  return nullptr;
}

// Reports the id of the button the mouse enters, and 0 when it leaves. It returns false
// throughout, so the buttons still handle their own events.
bool PreviewWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
  const QVariant id = watched->property(kButtonId);
  if (m_hover && id.isValid()) m_hover(event->type() == QEvent::Enter ? id.toUInt() : 0);
  return false;
}

// Only children that are not already hidden are covered and remembered, so the destructor does not
// reveal those that were hidden before. Separate windows, such as dialogs, are left alone.
QtPreviewHost::QtPreviewHost(QWidget* client, HWND hWndFrame, const std::vector<PreviewButton>& buttons) {
  for (QObject* child : client->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow() && !widget->isHidden()) {
      widget->hide();
      m_covered.emplace_back(widget);
    }
  m_widget = new PreviewWidget(hWndFrame, buttons);
  // The client owns the widget from here on. Changing the parent hides a widget, so show must
  // follow.
  m_widget->setParent(client);
  m_widget->setGeometry(client->rect());
  m_widget->show();
  m_widget->raise();
  m_widget->setFocus();
}

QtPreviewHost::~QtPreviewHost() {
  if (m_widget) {
    // Deletion waits for the event loop, so the widget is hidden now to uncover the client at
    // once.
    m_widget->hide();
    // A button of the preview may be delivering the click that ended it.
    m_widget->deleteLater();
  }
  for (QPointer<QWidget>& widget : m_covered)
    if (widget) widget->show();
}

PreviewWidget* QtPreviewHost::WidgetOf(HWND hWndFrame) {
  FrameHost* host = FrameHost::Of(hWndFrame);
  if (!host || !host->Client()) return nullptr;
  // A preview that has ended stays among the children until its deferred deletion; being hidden,
  // it is passed over.
  for (QObject* child : host->Client()->children())
    if (auto* widget = dynamic_cast<PreviewWidget*>(child); widget && !widget->isHidden()) return widget;
  return nullptr;
}

void QtPreviewHost::SetButtonText(UINT id, const CString& text) {
  if (QPushButton* button = m_widget ? m_widget->Button(id) : nullptr) button->setText(ToQString(text));
}

void QtPreviewHost::EnableButton(UINT id, bool enabled) {
  if (QPushButton* button = m_widget ? m_widget->Button(id) : nullptr) button->setEnabled(enabled);
}

void QtPreviewHost::SetHoverHandler(std::function<void(UINT)> handler) {
  if (m_widget) m_widget->SetHoverHandler(std::move(handler));
}

void QtPreviewHost::SetClickHandler(std::function<void()> handler) {
  if (m_widget) m_widget->Canvas()->SetClickHandler(std::move(handler));
}

// The pixels are copied, so the bitmaps need not outlive the call. A null entry becomes an empty
// image, which keeps its place on the canvas but draws nothing.
void QtPreviewHost::ShowPages(const std::vector<const Bitmap*>& pages, int zoom) {
  if (!m_widget) return;
  std::vector<QImage> images;
  images.reserve(pages.size());
  for (const Bitmap* page : pages) images.push_back(page ? ImageOf(*page) : QImage());
  m_widget->Canvas()->SetPages(std::move(images), zoom);
}

}  // namespace platform::qt

namespace platform {

// Returns null when the handle has no frame host or the host has no client widget to cover.
std::unique_ptr<PreviewHost> qt::QtPrintBackend::CreatePreviewHost(HWND hWndFrame,
                                                                   const std::vector<PreviewButton>& buttons) {
  qt::FrameHost* host = qt::FrameHost::Of(hWndFrame);
  if (!host || !host->Client()) return nullptr;
  return std::make_unique<qt::QtPreviewHost>(host->Client(), hWndFrame, buttons);
}

}  // namespace platform
