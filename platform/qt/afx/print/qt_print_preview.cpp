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

QString ToQString(const CString& text) { return QString::fromUtf8(text.str().data(), qsizetype(text.str().size())); }

// A page's pixels are 0x00RRGGBB; Qt's RGB32 wants 0xFF in the top byte.
QImage ImageOf(const Bitmap& page) {
  QImage image(page.width, page.height, QImage::Format_RGB32);
  for (int y = 0; y < page.height; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < page.width; ++x) line[x] = 0xFF000000u | page.pixels[std::size_t(y) * page.width + x];
  }
  return image;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QScrollArea* area) : area_(area) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

void PreviewCanvas::SetPages(std::vector<QImage> pages, int zoom) {
  pages_ = std::move(pages);
  zoom_ = zoom;
  pageSize_ = QSize();
  for (const QImage& page : pages_)
    if (!page.isNull()) pageSize_ = page.size();
  UpdateSize();
  update();
}

double PreviewCanvas::Scale() const {
  if (pageSize_.isEmpty()) return 1.0;
  const QSize viewport = area_->viewport()->size();
  const int places = std::max<int>(1, int(pages_.size()));
  auto fit = [&](int n) {
    const double across = double(viewport.width() - (n + 1) * kGap - kShadow * n) / (n * pageSize_.width());
    const double down = double(viewport.height() - 2 * kGap - kShadow) / pageSize_.height();
    return std::max(0.01, std::min(across, down));
  };
  const double one = fit(1);
  switch (zoom_) {
    case 0:
      return fit(places);
    case 1:
      return one < 1.0 ? (one + 1.0) / 2 : one * 1.5;
    default:
      return std::max(1.0, one * 2);
  }
}

void PreviewCanvas::UpdateSize() {
  if (zoom_ == 0 || pageSize_.isEmpty()) {
    area_->setWidgetResizable(true);
    return;
  }
  area_->setWidgetResizable(false);
  const double scale = Scale();
  resize(int(pageSize_.width() * scale) + 2 * kGap + kShadow, int(pageSize_.height() * scale) + 2 * kGap + kShadow);
}

std::vector<QRect> PreviewCanvas::PageRects() const {
  std::vector<QRect> rects;
  if (pageSize_.isEmpty()) return rects;
  const double scale = Scale();
  const QSize shown(int(pageSize_.width() * scale), int(pageSize_.height() * scale));
  const int places = int(pages_.size());
  const int placeWidth = (width() - (places + 1) * kGap) / std::max(1, places);
  for (int i = 0; i < places; ++i) {
    if (pages_[std::size_t(i)].isNull()) {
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
    painter.drawImage(page, pages_[i]);
    painter.setPen(Qt::black);
    painter.drawRect(page.adjusted(0, 0, -1, -1));
  }
}

void PreviewCanvas::mousePressEvent(QMouseEvent*) {
  if (click_) click_();
}

void PreviewCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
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
    button->setProperty(kButtonId, QVariant(entry.id));
    button->installEventFilter(this);
    const UINT id = entry.id;
    connect(button, &QPushButton::clicked, this, [hWndFrame, id] { PostMessage(hWndFrame, WM_COMMAND, id, 0); });
    row->addWidget(button);
    buttons_.push_back(button);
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
  canvas_ = new PreviewCanvas(area);
  area->setWidget(canvas_);
  area->setWidgetResizable(true);
  column->addWidget(area, 1);

  const std::pair<QKeySequence, UINT> keys[] = {{QKeySequence(Qt::Key_Escape), AFX_ID_PREVIEW_CLOSE},
                                                {QKeySequence(Qt::Key_PageDown), AFX_ID_PREVIEW_NEXT},
                                                {QKeySequence(Qt::Key_PageUp), AFX_ID_PREVIEW_PREV}};
  for (const auto& [sequence, id] : keys) {
    auto* shortcut = new QShortcut(sequence, this, nullptr, nullptr, Qt::WindowShortcut);
    const UINT command = id;
    connect(shortcut, &QShortcut::activated, this,
            [hWndFrame, command] { PostMessage(hWndFrame, WM_COMMAND, command, 0); });
    keys_.push_back(shortcut);
  }
}

QPushButton* PreviewWidget::Button(UINT id) const {
  for (QPushButton* button : buttons_)
    if (button->property(kButtonId).toUInt() == id) return button;
  return nullptr;
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
  const QVariant id = watched->property(kButtonId);
  if (hover_ && id.isValid()) hover_(event->type() == QEvent::Enter ? id.toUInt() : 0);
  return false;
}

QtPreviewHost::QtPreviewHost(QWidget* client, HWND hWndFrame, const std::vector<PreviewButton>& buttons) {
  for (QObject* child : client->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow() && !widget->isHidden()) {
      widget->hide();
      covered_.emplace_back(widget);
    }
  widget_ = new PreviewWidget(hWndFrame, buttons);
  widget_->setParent(client);
  widget_->setGeometry(client->rect());
  widget_->show();
  widget_->raise();
  widget_->setFocus();
}

QtPreviewHost::~QtPreviewHost() {
  if (widget_) {
    widget_->hide();
    // A button of the preview may be delivering the click that ended it.
    widget_->deleteLater();
  }
  for (QPointer<QWidget>& widget : covered_)
    if (widget) widget->show();
}

PreviewWidget* QtPreviewHost::WidgetOf(HWND hWndFrame) {
  FrameHost* host = FrameHost::Of(hWndFrame);
  if (!host || !host->Client()) return nullptr;
  for (QObject* child : host->Client()->children())
    if (auto* widget = dynamic_cast<PreviewWidget*>(child); widget && !widget->isHidden()) return widget;
  return nullptr;
}

void QtPreviewHost::SetButtonText(UINT id, const CString& text) {
  if (QPushButton* button = widget_ ? widget_->Button(id) : nullptr) button->setText(ToQString(text));
}

void QtPreviewHost::EnableButton(UINT id, bool enabled) {
  if (QPushButton* button = widget_ ? widget_->Button(id) : nullptr) button->setEnabled(enabled);
}

void QtPreviewHost::SetHoverHandler(std::function<void(UINT)> handler) {
  if (widget_) widget_->SetHoverHandler(std::move(handler));
}

void QtPreviewHost::SetClickHandler(std::function<void()> handler) {
  if (widget_) widget_->Canvas()->SetClickHandler(std::move(handler));
}

void QtPreviewHost::ShowPages(const std::vector<const Bitmap*>& pages, int zoom) {
  if (!widget_) return;
  std::vector<QImage> images;
  images.reserve(pages.size());
  for (const Bitmap* page : pages) images.push_back(page ? ImageOf(*page) : QImage());
  widget_->Canvas()->SetPages(std::move(images), zoom);
}

}  // namespace platform::qt

namespace platform {

std::unique_ptr<PreviewHost> qt::QtPrintBackend::CreatePreviewHost(HWND hWndFrame,
                                                                   const std::vector<PreviewButton>& buttons) {
  qt::FrameHost* host = qt::FrameHost::Of(hWndFrame);
  if (!host || !host->Client()) return nullptr;
  return std::make_unique<qt::QtPreviewHost>(host->Client(), hWndFrame, buttons);
}

}  // namespace platform
