#pragma once
// Top-level frames hosted in Qt widgets: a QMainWindow with the menu bar, room for toolbars and a
// status bar around the client area, which is its central widget. The MDI hosts are in qt_mdi.h.

#include <QMainWindow>
#include <memory>

#include "platform/afx/frames/frame_host.h"
#include "platform/qt/win32/qt_window_host.h"

namespace platform::qt {

class QtFrameMenu;

// A client area whose child widgets (the windows inside it) always fill it.
class PaneWidget : public QWidget {
 public:
  PaneWidget();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;
};

// The size a frame without a size of its own first takes: the default one, made smaller where it
// and the window manager's frame around it would not fit the screen's available area (in the
// device-independent pixels the area is given in, whatever the scale factor).
QSize FirstFrameSize(const QRect& available);
// Room left for the window manager's frame, which is not known before the window is shown.
constexpr QSize kDecorationAllowance(16, 48);

class FrameHost : public WidgetHost {
 public:
  FrameHost();
  ~FrameHost() override;

  // The frame's main window, where toolbars and the status bar go.
  QMainWindow* MainWindow() const;
  QtFrameMenu* Menu() const { return m_menu.get(); }
  // A frame window's host, or null.
  static FrameHost* Of(HWND hWnd);

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;

 private:
  std::unique_ptr<QtFrameMenu> m_menu;
};

}  // namespace platform::qt
