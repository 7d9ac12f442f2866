/*
 * Checks how Qt events on a window's widgets turn into Win32 messages and window state. Events are
 * sent straight to a client widget, and windows that log their messages show what arrived, in
 * which order and with which parameters. The fixture's child window lies at (10, 20) in its parent
 * and is 100 × 60, which the expected coordinates rest on. Messages sent during an event can be
 * checked at once, while painting needs the event queue drained first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/afx/frames/wnd.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "support/window_test.h"

namespace {

using testing_support::DrainEvents;
using testing_support::LoggedMessage;
using testing_support::MessageLogWnd;
using testing_support::WindowTest;

QWidget* ClientOf(const CWnd& wnd) { return platform::qt::WidgetHost::Of(wnd.m_hWnd)->Client(); }

// `buttons` is what is held after the event, as Qt defines it: a press includes its own button and
// a release does not.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The global position is worked out from the local one, so that both name the same point when
  // the window under the pointer is looked up.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, modifiers);
  QCoreApplication::sendEvent(widget, &event);
}

class WindowEvents : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.CreateTopLevel(300, 200));
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(10, 20, 110, 80), &top, 1));
    DrainEvents();
    // Creating and showing the windows sends messages of its own; clearing them lets the tests
    // count from zero.
    top.messages.clear();
    child.messages.clear();
  }
  void TearDown() override {
    // Destroying the parent destroys the child window with it.
    top.DestroyWindow();
    WindowTest::TearDown();
  }
  MessageLogWnd top;
  MessageLogWnd child;
};

TEST_F(WindowEvents, ResizeSendsTheClientSizeKeepsTheImageAndRepaintsWithErasing) {
  platform::Bitmap* shown = platform::ShownImage(child.m_hWnd);
  // Fills the image with a colour other than the white background, to tell kept pixels from new
  // ones.
  std::fill(shown->pixels.begin(), shown->pixels.end(), 0x123456u);
  // From 100 × 60 the window grows wider and gets lower, so the overlap is 100 × 40. Its last
  // pixel is (99, 39), and column 100 is the first new one.
  ClientOf(child)->resize(150, 40);

  // Read before any events are drained: WM_SIZE must arrive during the resize itself.
  auto sizes = child.Only(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].wParam, SIZE_RESTORED);
  EXPECT_EQ(LOWORD(sizes[0].lParam), 150);
  EXPECT_EQ(HIWORD(sizes[0].lParam), 40);
  CRect client;
  child.GetClientRect(client);
  EXPECT_EQ(client, CRect(0, 0, 150, 40));
  // Asked for again, as the pointer taken before the resize need not be valid any more.
  shown = platform::ShownImage(child.m_hWnd);
  ASSERT_EQ(shown->width, 150);
  EXPECT_EQ(shown->At(99, 39), 0x123456u);  // kept where old and new sizes overlap
  EXPECT_EQ(shown->At(100, 0), 0xFFFFFFu);  // new parts show the background

  DrainEvents();
  // One paint and one erase, however many parts of the window the resize changed.
  EXPECT_EQ(child.Count(WM_PAINT), 1);
  EXPECT_EQ(child.Count(WM_ERASEBKGND), 1);
}

TEST_F(WindowEvents, MinimiseReportsAnEmptyClientAreaAndRestoreItsSize) {
  // The rows build on each other: the first restore starts from the minimised state, the second
  // from the maximised one.
  struct Row {
    int show;
    UINT type;
    bool empty;
  } rows[] = {
      {SW_MINIMIZE, SIZE_MINIMIZED, true},
      {SW_RESTORE, SIZE_RESTORED, false},
      {SW_SHOWMAXIMIZED, SIZE_MAXIMIZED, false},
      {SW_RESTORE, SIZE_RESTORED, false},
  };
  for (const Row& row : rows) {
    top.messages.clear();
    top.ShowWindow(row.show);
    DrainEvents();
    auto sizes = top.Only(WM_SIZE);
    ASSERT_FALSE(sizes.empty()) << row.show;
    // A change of state may send more than one WM_SIZE; the last must agree with the client area
    // as it now is.
    const LoggedMessage& last = sizes.back();
    CRect client;
    top.GetClientRect(client);
    EXPECT_EQ(last.wParam, row.type) << row.show;
    EXPECT_EQ(LOWORD(last.lParam), client.Width()) << row.show;
    EXPECT_EQ(HIWORD(last.lParam), client.Height()) << row.show;
    EXPECT_EQ(client.IsRectEmpty(), row.empty) << row.show;
  }
}

TEST_F(WindowEvents, MouseEventsBecomeMessagesWithFlagsAndClientCoordinates) {
  // The flags follow the buttons held after the event, so the release with Control down gives
  // MK_CONTROL without MK_LBUTTON. A double click arrives as another WM_LBUTTONDOWN.
  struct Row {
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;  // held after the event
    Qt::KeyboardModifiers modifiers;
    UINT message;
    UINT flags;
  } rows[] = {
      {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, WM_LBUTTONDOWN, MK_LBUTTON},
      {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT},
      {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, WM_LBUTTONUP, MK_CONTROL},
      {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, WM_RBUTTONDOWN, MK_RBUTTON},
      {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, WM_LBUTTONDOWN,
       MK_LBUTTON | MK_RBUTTON},
      {QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, WM_MOUSEMOVE, 0},
  };
  const QPoint at(37, 21);
  for (const Row& row : rows) {
    child.messages.clear();
    SendMouse(ClientOf(child), row.type, at, row.button, row.buttons, row.modifiers);
    // Exactly two messages, in this order: WM_SETCURSOR lets the window choose its cursor before
    // it handles the mouse.
    ASSERT_EQ(child.messages.size(), 2u) << row.message;
    const LoggedMessage& cursor = child.messages[0];
    const LoggedMessage& mouse = child.messages[1];
    EXPECT_EQ(cursor.message, WM_SETCURSOR);
    EXPECT_EQ(cursor.wParam, reinterpret_cast<WPARAM>(child.m_hWnd));
    // The low word holds the hit-test code and the high word the mouse message that follows.
    EXPECT_EQ(cursor.lParam, MAKELPARAM(HTCLIENT, WORD(row.message)));
    EXPECT_EQ(mouse.message, row.message);
    EXPECT_EQ(mouse.wParam, row.flags) << row.message;
    EXPECT_EQ(CPoint(mouse.lParam), CPoint(37, 21));
  }
  EXPECT_EQ(top.Count(WM_MOUSEMOVE), 0) << "the child's mouse messages are its own";
}

TEST_F(WindowEvents, ADragThatLeavesAWindowGoesOnInTheWindowUnderThePointer) {
  SendMouse(ClientOf(child), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  top.messages.clear();
  child.messages.clear();
  // Qt reports the drag to the widget where it began, here 130 pixels to its right: over the parent.
  SendMouse(ClientOf(child), QEvent::MouseMove, QPoint(130, 5), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(child.Count(WM_MOUSEMOVE), 0);
  auto moves = top.Only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].wParam, MK_LBUTTON);
  // The child's (130, 5) plus its position (10, 20) in the parent.
  EXPECT_EQ(CPoint(moves[0].lParam), CPoint(140, 25));  // in the parent's client coordinates
  // Ends the drag, so that no button counts as held when the windows are destroyed.
  SendMouse(ClientOf(child), QEvent::MouseButtonRelease, QPoint(130, 5), Qt::LeftButton, Qt::NoButton);
}

TEST_F(WindowEvents, DeactivationDuringAPressCancelsTheMode) {
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(ClientOf(top), &deactivate);
  EXPECT_EQ(child.Count(WM_CANCELMODE), 0) << "no press, no mode";

  // The press goes to the child while the events below go to the top-level window: the cancel must
  // reach the window that was pressed.
  SendMouse(ClientOf(child), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  QEvent blocked(QEvent::WindowBlocked);  // a modal dialog opens over the window
  QCoreApplication::sendEvent(ClientOf(top), &blocked);
  QCoreApplication::sendEvent(ClientOf(top), &deactivate);
  // Blocking and deactivation both arrive during the same press, yet the mode is cancelled once.
  EXPECT_EQ(child.Count(WM_CANCELMODE), 1);
  EXPECT_EQ(top.Count(WM_CANCELMODE), 0);
}

TEST_F(WindowEvents, ClosingATopLevelWindowDestroysItThroughWmClose) {
  MessageLogWnd closing;
  ASSERT_TRUE(closing.CreateTopLevel(50, 50));
  // Kept in a variable because closing the window clears the object's own handle.
  HWND hWnd = closing.m_hWnd;
  ClientOf(closing)->close();
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(closing.Count(WM_CLOSE), 1);
  EXPECT_EQ(closing.Count(WM_NCDESTROY), 1);
}

TEST_F(WindowEvents, ClientToScreenAddsTheClientOrigin) {
  POINT origin{0, 0};
  ASSERT_TRUE(::ClientToScreen(top.m_hWnd, &origin));
  CPoint p(3, 4);
  ASSERT_TRUE(::ClientToScreen(child.m_hWnd, &p));
  // The child's position in the parent plus the point: 10 + 3 = 13 and 20 + 4 = 24.
  EXPECT_EQ(p, CPoint(origin.x + 13, origin.y + 24));
  // Every point of the client area moves by the same offset: a rectangle's two corners.
  CPoint topLeft(0, 0), bottomRight(5, 5);
  ASSERT_TRUE(::ClientToScreen(child.m_hWnd, &topLeft));
  ASSERT_TRUE(::ClientToScreen(child.m_hWnd, &bottomRight));
  EXPECT_EQ(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y),
            CRect(origin.x + 10, origin.y + 20, origin.x + 15, origin.y + 25));
}

}  // namespace
