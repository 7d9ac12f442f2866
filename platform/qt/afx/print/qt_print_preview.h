#pragma once
// Print preview in Qt widgets: a bar of push buttons over a scroll area that paints the pages on
// a dark ground, laid over the frame's client area (whose other widgets are hidden meanwhile).

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/afx/print/print_preview_host.h"

class QPushButton;
class QScrollArea;
class QShortcut;

namespace platform::qt {

// The pages: each place side by side holds a page image, or nothing for a null one.
class PreviewCanvas : public QWidget {
 public:
  explicit PreviewCanvas(QScrollArea* area);
  void SetPages(std::vector<QImage> pages, int zoom);
  void SetClickHandler(std::function<void()> handler) { m_click = std::move(handler); }
  // The rectangles the pages are painted in, place by place (empty for an empty place).
  std::vector<QRect> PageRects() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double Scale() const;
  void UpdateSize();

  QScrollArea* m_area;
  std::vector<QImage> m_pages;
  QSize m_pageSize;
  int m_zoom = 0;
  std::function<void()> m_click;
};

class PreviewWidget : public QWidget {
 public:
  PreviewWidget(HWND hWndFrame, const std::vector<PreviewButton>& buttons);
  QPushButton* Button(UINT id) const;
  std::vector<QPushButton*> Buttons() const { return m_buttons; }
  PreviewCanvas* Canvas() const { return m_canvas; }
  // The preview's keys, as QShortcuts on this widget.
  const std::vector<QShortcut*>& Keys() const { return m_keys; }
  void SetHoverHandler(std::function<void(UINT)> handler) { m_hover = std::move(handler); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPushButton*> m_buttons;
  std::vector<QShortcut*> m_keys;
  PreviewCanvas* m_canvas;
  std::function<void(UINT)> m_hover;
};

class QtPreviewHost : public PreviewHost {
 public:
  QtPreviewHost(QWidget* client, HWND hWndFrame, const std::vector<PreviewButton>& buttons);
  ~QtPreviewHost() override;

  // The preview over the frame window's client area, or null.
  static PreviewWidget* WidgetOf(HWND hWndFrame);

  void SetButtonText(UINT id, const CString& text) override;
  void EnableButton(UINT id, bool enabled) override;
  void SetHoverHandler(std::function<void(UINT id)> handler) override;
  void SetClickHandler(std::function<void()> handler) override;
  void ShowPages(const std::vector<const Bitmap*>& pages, int zoom) override;

 private:
  QPointer<PreviewWidget> m_widget;
  std::vector<QPointer<QWidget>> m_covered;  // the client area's widgets, hidden meanwhile
};

}  // namespace platform::qt
