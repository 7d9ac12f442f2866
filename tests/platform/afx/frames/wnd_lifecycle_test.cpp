/*
 * Checks how CWnd windows are created, destroyed and told of a screen change. NamedWnd objects
 * append short marks to the shared g_events, so a single string comparison pins down the order of
 * messages across a whole tree of windows. The later tests cover the end of a window with its C++
 * object, the cases where creation is refused, and WM_DISPLAYCHANGE, which is read from message
 * logs once the event queue has been drained.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "platform/afx/frames/wnd.h"
#include "platform/win32/window_manage.h"
#include "support/window_test.h"

namespace {

using testing_support::MessageLogWnd;
using testing_support::WindowTest;

// Shared by every NamedWnd and kept between tests, so a test clears it just before the action it
// measures.
std::string g_events;

// Logs its WM_DESTROY, WM_NCDESTROY and PostNcDestroy under its name.
class NamedWnd : public CWnd {
 public:
  explicit NamedWnd(std::string name) : m_name(std::move(name)) {}
  void OnDestroy() { g_events += "D" + m_name + " "; }
  // Writes its mark before the base class handles the message, which puts N ahead of the P from
  // PostNcDestroy.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCDESTROY) g_events += "N" + m_name + " ";
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // Only logs and must not delete the object: the tests keep these windows on the stack.
  void PostNcDestroy() override { g_events += "P" + m_name + " "; }
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_name;
};

BEGIN_MESSAGE_MAP(NamedWnd, CWnd)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class WndLifecycle : public WindowTest {};

TEST_F(WndLifecycle, DestroyingReachesParentsFirstAndFreesChildrenFirst) {
  NamedWnd top("T"), a("A"), a1("a"), b("B");
  ASSERT_TRUE(top.CreateEx(0, nullptr, "top", 0, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(a.Create(nullptr, "a", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 7));
  ASSERT_TRUE(a1.Create(nullptr, "a1", WS_VISIBLE, CRect(0, 0, 20, 20), &a, 8));
  ASSERT_TRUE(b.Create(nullptr, "b", WS_VISIBLE, CRect(50, 0, 100, 50), &top, 9));
  EXPECT_EQ(a1.GetParent(), &a);
  EXPECT_EQ(a.GetParent(), &top);
  EXPECT_EQ(top.GetParent(), nullptr);
  EXPECT_EQ(::GetDlgCtrlID(b.m_hWnd), 9);
  EXPECT_EQ(CWnd::FromHandle(a1.m_hWnd), &a1);

  // Copied now because DestroyWindow sets each m_hWnd to null.
  HWND handles[] = {top.m_hWnd, a.m_hWnd, a1.m_hWnd, b.m_hWnd};
  g_events.clear();
  EXPECT_TRUE(top.DestroyWindow());
  // WM_DESTROY goes down the tree, parent before child: T, A, a, B. WM_NCDESTROY then comes back
  // up, so a ends before A, and T ends last.
  EXPECT_EQ(g_events, "DT DA Da DB Na Pa NA PA NB PB NT PT ");
  for (HWND h : handles) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(top.m_hWnd, nullptr);
  EXPECT_EQ(a1.m_hWnd, nullptr);
  EXPECT_FALSE(top.DestroyWindow());
}

TEST_F(WndLifecycle, AWindowGoesWithItsObject) {
  HWND hWnd;
  {
    NamedWnd wnd("W");
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_VISIBLE, CRect(0, 0, 30, 30), nullptr, 0));
    hWnd = wnd.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(WndLifecycle, ChildNeedsAValidParentAndPreCreateWindowCanRefuse) {
  struct Refusing : CWnd {
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
  } refusing;
  EXPECT_FALSE(refusing.CreateEx(0, nullptr, "r", 0, CRect(0, 0, 10, 10), nullptr, 0));

  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", 0, CRect(0, 0, 10, 10), nullptr, 0));
  // The parent object lives on without a window, which is what makes the Create below fail.
  parent.DestroyWindow();
  CWnd orphan;
  EXPECT_FALSE(orphan.Create(nullptr, "o", 0, CRect(0, 0, 10, 10), &parent, 1));
  EXPECT_EQ(orphan.m_hWnd, nullptr);
}

TEST_F(WndLifecycle, DisplayChangeReachesTopLevelWindowsAndTheirDescendantsOnce) {
  MessageLogWnd top, child, grandchild, other;
  ASSERT_TRUE(top.CreateTopLevel(200, 100));
  ASSERT_TRUE(child.Create(nullptr, "c", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
  ASSERT_TRUE(grandchild.Create(nullptr, "g", WS_VISIBLE, CRect(0, 0, 20, 20), &child, 2));
  ASSERT_TRUE(other.CreateTopLevel(50, 50));
  testing_support::DrainEvents();

  QScreen* screen = QGuiApplication::primaryScreen();
  emit screen->geometryChanged(screen->geometry());  // as Qt reports a new resolution
  emit screen->geometryChanged(screen->geometry());  // a burst of reports is one change
  testing_support::DrainEvents();

  for (MessageLogWnd* wnd : {&top, &child, &grandchild, &other}) {
    auto changes = wnd->Only(WM_DISPLAYCHANGE);
    // Stops here on a wrong count, since the next lines index the first entry.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].wParam, WPARAM(screen->depth()));
    // The size is packed into lParam: 800 x 600 would give a low word of 800 and a high word of
    // 600.
    EXPECT_EQ(LOWORD(changes[0].lParam), screen->size().width());
    EXPECT_EQ(HIWORD(changes[0].lParam), screen->size().height());
  }
  top.DestroyWindow();
  other.DestroyWindow();
}

}  // namespace
