#pragma once
// Windows hosted in Qt widgets. A host has a frame widget (placed, shown, sized; the outermost
// widget of the window) and a client widget (the client area, whose events become the window's
// messages); for a plain window they are one widget. Frames derive hosts of their own kind.

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/win32/window_host.h"

namespace platform::qt {

class WidgetHost : public WindowHost {
 public:
  // Adopts frame; client is frame itself or a widget inside it.
  WidgetHost(QWidget* frame, QWidget* client);
  // Hides the frame widget and deletes it (later, when one of its events is being handled).
  ~WidgetHost() override;

  QWidget* Frame() const { return m_frame; }
  QWidget* Client() const { return m_client; }
  HWND Handle() const { return m_hWnd; }

  // The window whose client widget is this widget or holds it, or null.
  static HWND WindowOfWidget(const QWidget* widget);
  // The host of a live window hosted in widgets, or null.
  static WidgetHost* Of(HWND hWnd);

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;
  void Show(int nCmdShow) override;
  bool IsVisible() const override;
  bool IsObscured() const override;
  bool ShowsImage() const override;
  PixelMemory* ShownImageMemory() const override;
  SIZE ClientSize() const override;
  UINT SizeType() const override;
  POINT ClientOrigin() const override;
  void ShownImageChanged() override;
  void ShownImageChanged(const RECT* changed, int count) override;

 private:
  bool WorkOutObscured() const;

  QPointer<QWidget> m_frame;
  QPointer<QWidget> m_client;
  HWND m_hWnd = nullptr;
  // What IsObscured and ClientOrigin last worked out from the widget tree, and the count of layout
  // changes (qt_layout_changes.h) it holds for: every repaint tick asks both, and the answers only
  // change with such an event.
  mutable std::uint64_t m_obscuredAt = 0;
  mutable bool m_obscured = true;
  mutable std::uint64_t m_originAt = 0;
  mutable POINT m_origin{0, 0};
  // The same for the client's size and the frame's state, which each GetClientRect asks: kept
  // only while the client is shown (a hidden widget is resized without an event).
  struct Size {
    SIZE client{0, 0};
    UINT type = 0;
  };
  const Size& CurrentSize() const;
  mutable std::uint64_t m_sizeAt = 0;
  mutable Size m_size;
};

class XImagePut;

// The client area of a plain window: copies the window's shown image to the screen and never
// calls program code. On an X server that takes the image's pixels as they are, it has a native
// window of its own and puts the pixels into it directly (XImagePut), past the toolkit's backing
// store; elsewhere, or when that cannot start, the toolkit paints them.
class ImageWidget : public QWidget {
 public:
  ImageWidget();
  ~ImageWidget() override;
  // Puts this part of the shown image on the screen again (null: all of it): as the event loop's
  // pass ends into a window that is on the screen and takes the pixels directly, else at the
  // toolkit's next paint.
  void Repaint(const QRegion* region);
  // The same for these parts of it (right and bottom excluded).
  void Repaint(const RECT* changed, int count);
  // Puts the shown image into its own window itself rather than painting it through the toolkit.
  bool PutsDirectly() const { return m_direct; }
  // The window whose client this is, told by its host (null once the host is gone): each paint
  // asks for it.
  void SetWindow(HWND hWnd) { m_hWnd = hWnd; }

  // Null while the pixels are put directly: nothing paints on this widget through the toolkit.
  QPaintEngine* paintEngine() const override;

 protected:
  // Whatever is painted beyond what Repaint asked for came into view (from under something else,
  // or by showing or resizing) and is painted by the program as things are now.
  void paintEvent(QPaintEvent* event) override;

 private:
  // Puts the parts directly; false when this widget's window cannot take them (the toolkit then
  // paints from now on).
  bool PutDirectly(const QRegion& parts);
  bool PutDirectly(std::span<const QRect> parts);
  // Queues the put of the parts gathered in m_toPut for the end of the pass, or when that cannot
  // be, asks the toolkit to paint them.
  void QueuePut();
  void PaintThroughToolkit(const QRegion& parts);
  // Once this widget's window could not take the pixels directly.
  void PaintThroughToolkitFromNowOn();
  // Shown, mapped and updating: what is put into its window can be seen.
  bool OnTheScreen() const;
  // Puts what Repaint queued for the end of the pass.
  void PutQueued();
  HWND Window() const;

  QRegion m_requested;  // asked for by Repaint since the last paint
  // Asked for by Repaint, to be put as the pass ends, within the widget; may overlap. Kept as
  // rectangles, and their storage kept from pass to pass: a frame's put then allocates nothing.
  std::vector<QRect> m_toPut, m_putting;
  bool m_putQueued = false;
  bool m_direct = false;
  HWND m_hWnd = nullptr;
  std::unique_ptr<XImagePut> m_put;  // made at the first direct paint, and again for a new window
};

}  // namespace platform::qt
