#pragma once
// What a toolbar's and a status bar's hosts share: a bar widget along a side of their frame's
// QMainWindow (or, without a frame, in a plain parent's client area), answering for its window
// as the bar widget stands. The bar widget is made with the host and given back by it; a null
// bar is one already gone with its window.

#include <QMainWindow>
#include <QPointer>

#include "platform/afx/bars/control_bar_host.h"
#include "platform/qt/afx/bars/qt_bar_widget.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/win32/qt_window_events.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/window_styles.h"

namespace platform::qt {

template <typename HostInterface, typename BarWidget>
class QtBarHost : public HostInterface {
 public:
  BarWidget* Bar() const { return m_bar; }

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override {
    Attached(hWnd, cs);
    if (auto* frame = dynamic_cast<FrameHost*>(parent)) {
      m_window = frame->MainWindow();
      PlaceIn(*m_window);
    } else if (auto* widgetParent = dynamic_cast<WidgetHost*>(parent)) {
      m_bar->setParent(widgetParent->Client());
    }
  }
  void Show(int nCmdShow) override { ShowBarWidget(m_bar, nCmdShow); }
  bool IsVisible() const override { return BarWidgetIsVisible(m_bar); }
  bool IsShown() const override { return BarWidgetIsShown(m_bar, m_window); }
  SIZE ClientSize() const override { return BarWidgetSize(m_bar); }
  UINT SizeType() const override { return SIZE_RESTORED; }
  POINT ClientOrigin() const override { return BarWidgetOrigin(m_bar); }
  void ShownImageChanged() override {}

 protected:
  QtBarHost() : m_bar(new BarWidget) {}

  // The window handle exists and cs names the bar (before it is placed).
  virtual void Attached(HWND /*hWnd*/, const CREATESTRUCT& /*cs*/) {}
  // Puts the bar into its frame's main window.
  virtual void PlaceIn(QMainWindow& window) = 0;

  // Deletes the bar widget once it is out of its window; deleting a widget inside one of its own
  // events would pull it out from under Qt, so then it goes once the event is done.
  void DeleteBar() {
    if (!m_bar) return;
    if (EventTranslator::Translating())
      m_bar->deleteLater();
    else
      delete m_bar.data();
  }

  QPointer<BarWidget> m_bar;
  QPointer<QMainWindow> m_window;
};

}  // namespace platform::qt
