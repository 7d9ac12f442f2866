#pragma once
// Turns the Qt events of a hosted window into its messages.
//
//   resize of the client widget       WM_SIZE (when size or state changed), then invalidation with erasing
//   minimise / maximise / restore     WM_SIZE: SIZE_MINIMIZED with 0 × 0, SIZE_MAXIMIZED, SIZE_RESTORED
//   shown                             invalidation with erasing (everything is exposed)
//   close of a top-level window       WM_CLOSE (whose default handling destroys the window)
//   left/right press, double click    WM_SETCURSOR (HTCLIENT), then WM_LBUTTONDOWN / WM_RBUTTONDOWN
//   left/right release                WM_SETCURSOR, then WM_LBUTTONUP / WM_RBUTTONUP
//   move                              WM_SETCURSOR, then WM_MOUSEMOVE
// Mouse messages carry MK_ flags (buttons held after the event, Shift, Ctrl) and client coordinates,
// and go to the window under the pointer: windows do not capture the mouse, so a drag that leaves
// a window goes on in the window it enters (and nowhere outside the program's windows).
// WM_CANCELMODE goes to the window where a button went down while that press is still held and
// the window, or the top-level window it lies in, is deactivated, blocked by a modal window
// (a dialog or message box opening) or hidden: Qt has ended the drag, so the window must too.

#include <QObject>
#include <QPointer>

#include "platform/win32/types.h"

class QMouseEvent;
class QWidget;

namespace platform::qt {

class EventTranslator : public QObject {
 public:
  EventTranslator(HWND hWnd, QWidget* client, QWidget* frame);
  // True while any window's event is being turned into messages.
  static bool Translating();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TranslateMouse(QMouseEvent* event);
  void CancelModeWithin(QWidget* widget);

  HWND m_hWnd;
  QPointer<QWidget> m_client;
  QPointer<QWidget> m_frame;
};

}  // namespace platform::qt
