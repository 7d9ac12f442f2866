#pragma once
// Frames hosted in Qt widgets: a top-level frame in a QMainWindow (menu bar, room for toolbars and
// a status bar, the client area its central widget), the MDI client in a QMdiArea, and an MDI child
// frame in a QMdiSubWindow of that area.

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "platform/afx/frame_host.h"
#include "platform/win32/qt_window_host.h"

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

class FrameHost : public WidgetHost {
 public:
  FrameHost();
  ~FrameHost() override;

  // The frame's main window, where toolbars and the status bar go.
  QMainWindow* MainWindow() const;
  QtFrameMenu* Menu() const { return menu_.get(); }
  // A frame window's host, or null.
  static FrameHost* Of(HWND hWnd);

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;

 private:
  std::unique_ptr<QtFrameMenu> menu_;
};

class MdiClientHost : public WidgetHost, public MdiArea {
 public:
  MdiClientHost();
  ~MdiClientHost() override;

  QMdiArea* Area() const;
  static MdiClientHost* Of(HWND hWnd);

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;

  void SetActivationHandler(std::function<void(HWND)> handler) override;
  HWND Active() const override;
  void Activate(HWND hWndChild) override;
  void ChildGoing(HWND hWndChild) override;
  std::vector<HWND> Children() const override;
  bool IsMaximized(HWND hWndChild) const override;
  bool IsMinimized(HWND hWndChild) const override;
  void Cascade() override;
  void Tile() override;
  void ArrangeIcons() override;

 private:
  explicit MdiClientHost(QMdiArea* area);
  void OnSubWindowActivated(QMdiSubWindow* sub);

  std::function<void(HWND)> handler_;
  QMetaObject::Connection connection_;
  HWND reported_ = nullptr;  // the child last reported active
  HWND going_ = nullptr;     // the child being destroyed, never reported again
};

class MdiChildHost : public WidgetHost {
 public:
  MdiChildHost();
  ~MdiChildHost() override;

  QMdiSubWindow* SubWindow() const;
  static MdiChildHost* Of(HWND hWnd);

  // Places the sub-window in the parent MDI client's area.
  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;
  void Show(int nCmdShow) override;
  UINT SizeType() const override;
};

}  // namespace platform::qt
