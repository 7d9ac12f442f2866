#pragma once
// The MDI hosts: the MDI client in a QMdiArea, and each MDI child frame in a QMdiSubWindow of that
// area whose widget is the child's client area.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/qt/afx/frames/qt_frame_host.h"

namespace platform::qt {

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
  // The child window that was active before hWndGoing becomes active; none when there is none.
  void ActivatePrevious(HWND hWndGoing);

  std::function<void(HWND)> m_handler;
  QMetaObject::Connection m_connection;
  HWND m_reported = nullptr;  // the child last reported active
  HWND m_going = nullptr;     // the child being destroyed, never reported again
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
