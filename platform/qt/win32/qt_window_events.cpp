/*
 * Filters the events of a hosted window's client and frame widgets and passes them on as host
 * calls or messages. The filter sorts each event by the widget it came to; mouse events go on to
 * be aimed at the window under the pointer and are sent before the filter returns. All translators
 * share two globals: the depth of translation under way, which WidgetHost's destructor asks about
 * before deleting widgets, and the window of the held press, which decides who gets WM_CANCELMODE.
 */
#include "platform/qt/win32/qt_window_events.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/cursor_backend.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"
#include "platform/win32/window_host.h"
#include "platform/win32/window_record.h"

namespace platform::qt {
namespace {

// A count, not a flag: a handler may run a modal loop whose events are filtered inside the outer
// one, and the inner return must not end the outer's mark.
int g_translating = 0;
HWND g_pressWindow = nullptr;  // where the held press went down

UINT MessageOf(const QMouseEvent& event) {
  const bool left = event.button() == Qt::LeftButton;
  const bool right = event.button() == Qt::RightButton;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // windows here take no double clicks: a second press
      return left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : 0;
    case QEvent::MouseButtonRelease:
      return left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : 0;
    case QEvent::MouseMove:
      return WM_MOUSEMOVE;
    default:
      return 0;
  }
}

UINT FlagsOf(const QMouseEvent& event) {
  UINT flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// Each coordinate keeps its low 16 bits: -5 travels as 0xFFFB and reads back as -5 only if the
// word is taken as signed.
LPARAM PointParam(QPoint p) { return MAKELPARAM(WORD(std::int16_t(p.x())), WORD(std::int16_t(p.y()))); }

}  // namespace

EventTranslator::EventTranslator(HWND hWnd, QWidget* client, QWidget* frame)
    : QObject(frame), m_hWnd(hWnd), m_client(client), m_frame(frame) {}

bool EventTranslator::Translating() { return g_translating > 0; }

bool EventTranslator::eventFilter(QObject* watched, QEvent* event) {
  struct Depth {
    Depth() { ++g_translating; }
    ~Depth() { --g_translating; }
  } depth;
  const HWND hWnd = m_hWnd;  // this translator may be gone once a message has been sent
  // A plain host has one widget as both frame and client, so an event may pass through all the
  // blocks below in turn.
  if (watched == m_frame) {
    switch (event->type()) {
      case QEvent::WindowStateChange:
        HostStateChanged(hWnd);
        break;
      case QEvent::Close:
        // A frame lying inside another window is left to Qt's own close handling.
        if (m_frame->isWindow()) {
          event->ignore();  // the window decides: WM_CLOSE's default handling destroys it
          HostCloseRequested(hWnd);
          return true;
        }
        break;
      default:
        break;
    }
  }
  if (watched == m_frame || watched == m_client) {
    switch (event->type()) {
      case QEvent::WindowDeactivate:
      case QEvent::WindowBlocked:
      case QEvent::Hide:
        CancelModeWithin(static_cast<QWidget*>(watched));
        break;
      default:
        break;
    }
  }
  if (watched != m_client) return false;
  switch (event->type()) {
    case QEvent::Resize:
      HostResized(hWnd);
      break;
    case QEvent::Show:
      HostShown(hWnd);
      break;
    case QEvent::Leave:
      PointerLeft(hWnd);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      // The result is true on every path, so the widget's own mouse handlers never run.
      return TranslateMouse(static_cast<QMouseEvent*>(event));
    default:
      break;
  }
  return false;
}

bool EventTranslator::TranslateMouse(QMouseEvent* event) {
  const UINT message = MessageOf(*event);
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) g_pressWindow = m_hWnd;
  // Comes before the return for other buttons, so a middle button released last also ends the
  // press. With left and right held, releasing one keeps it.
  if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) g_pressWindow = nullptr;
  if (message == 0) return true;  // other buttons mean nothing to the program

  // Qt keeps sending a drag to the widget where it began; the messages go where the pointer is.
  const QPoint global = event->globalPosition().toPoint();
  const bool inside = m_client->rect().contains(event->position().toPoint());
  const HWND target = inside ? m_hWnd : WidgetHost::WindowOfWidget(QApplication::widgetAt(global));
  WidgetHost* host = WidgetHost::Of(target);
  if (!host || !host->Client()) return true;
  // The event's position is relative to the widget where the drag began. With that client at
  // global (100, 100) and the target's at (280, 100), a pointer at (300, 150) becomes (20, 50),
  // not (200, 50).
  const QPoint local = inside ? event->position().toPoint() : host->Client()->mapFromGlobal(global);

  SetPointerWindow(target);
  SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(WORD(HTCLIENT), WORD(message)));
  SendMessage(target, message, FlagsOf(*event), PointParam(local));
  return true;
}

void EventTranslator::CancelModeWithin(QWidget* widget) {
  WindowRecord* record = FindWindowRecord(g_pressWindow);
  WidgetHost* pressed = WidgetHost::Of(g_pressWindow);
  if (!record || record->destroying || !pressed || !pressed->Client() || !widget) return;
  if (widget != pressed->Client() && !widget->isAncestorOf(pressed->Client())) return;
  const HWND hWnd = g_pressWindow;
  // Cleared before sending: a handler that hides the window comes back in here, and must find no
  // press to cancel twice.
  g_pressWindow = nullptr;
  SendMessage(hWnd, WM_CANCELMODE, 0, 0);
}

}  // namespace platform::qt
