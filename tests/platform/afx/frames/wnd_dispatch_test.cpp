/*
 * Sends messages to live windows and compares the text their handlers leave in a global string
 * with the expected text. A base and a derived class show which message map entry is chosen and
 * when a message falls through to the default handling; another class writes out the arguments its
 * handlers receive. Creating a window already sends messages, so the strings are cleared before
 * the part a test looks at.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/frames/wnd.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "support/window_test.h"

namespace {

using testing_support::WindowTest;

// A letter per handler reached: b/D the base's and the derived class's handlers, c a command,
// d the default handling.
std::string g_dispatchRoute;

class BaseWnd : public CWnd {
 public:
  void OnTimer(UINT_PTR) { g_dispatchRoute += "b"; }
  void OnSize(UINT nType, int cx, int cy) {
    g_dispatchRoute += "b";
    CWnd::OnSize(nType, cx, cy);
  }
  // Reached for a message without an entry and also from CWnd::OnSize, so a d after another letter
  // shows that a handler passed the message on.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    g_dispatchRoute += "d";
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

class DerivedWnd : public BaseWnd {
 public:
  // OnTimer is not virtual; this one wins because the derived message map is searched before the
  // base's. Neither OnTimer calls its base, so no d follows.
  void OnTimer(UINT_PTR) { g_dispatchRoute += "D"; }
  void OnGo() { g_dispatchRoute += "c"; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
  ON_WM_TIMER()
  ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
  ON_WM_TIMER()
  ON_COMMAND(100, &DerivedWnd::OnGo)
END_MESSAGE_MAP()

class WndDispatch : public WindowTest {};

TEST_F(WndDispatch, DerivedHandlerWinsAndTheRestFallsThroughTheBaseToTheDefault) {
  DerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", 0, CRect(0, 0, 50, 40), nullptr, 0));
  struct Row {
    UINT message;
    WPARAM wParam;
    const char* route;
  } rows[] = {
      {WM_TIMER, 1, "D"},       // the derived entry hides the base's
      {WM_SIZE, 0, "bd"},       // the base's entry, whose handler calls CWnd's, which defaults
      {WM_CANCELMODE, 0, "d"},  // no entry anywhere
      {WM_COMMAND, 100, "c"},   // a command the map handles
      {WM_COMMAND, 999, "d"},   // a command nobody handles
  };
  for (const Row& row : rows) {
    g_dispatchRoute.clear();
    wnd.SendMessage(row.message, row.wParam, 0);
    EXPECT_EQ(g_dispatchRoute, row.route) << "message " << row.message << " " << row.wParam;
  }
}

// Each entry macro hands its handler the message's parameters in the handler's own types.
std::string g_decoded;

class DecodingWnd : public CWnd {
 public:
  // Makes OnCreate return -1, which refuses the creation.
  bool failCreate = false;
  int OnCreate(LPCREATESTRUCT cs) {
    g_decoded += "create " + std::string(cs->lpszName) + ";";
    return failCreate ? -1 : 0;
  }
  void OnSize(UINT nType, int cx, int cy) {
    g_decoded += "size " + Text(nType) + " " + Text(cx) + "x" + Text(cy) + ";";
  }
  void OnLButtonDown(UINT nFlags, CPoint p) { g_decoded += "down " + Text(nFlags) + At(p); }
  void OnMouseMove(UINT nFlags, CPoint p) { g_decoded += "move " + Text(nFlags) + At(p); }
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    g_decoded +=
        std::string("cursor ") + (pWnd == this ? "self " : "other ") + Text(nHitTest) + " " + Text(message) + ";";
    return TRUE;
  }
  BOOL OnEraseBkgnd(CDC* pDC) {
    // Only the handle is kept, for comparison with the one sent; the CDC wrapper is not used after
    // the call.
    erasedDC = pDC ? pDC->GetSafeHdc() : nullptr;
    return TRUE;
  }
  HDC erasedDC = nullptr;

  static std::string Text(long long v) { return std::to_string(v); }
  static std::string At(CPoint p) { return " (" + Text(p.x) + "," + Text(p.y) + ");"; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DecodingWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST_F(WndDispatch, EntriesDecodeTheMessageParameters) {
  DecodingWnd wnd;
  g_decoded.clear();
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "decoder", 0, CRect(0, 0, 64, 48), nullptr, 0));
  // WM_CREATE comes before the first WM_SIZE, whose type 0 is SIZE_RESTORED.
  EXPECT_EQ(g_decoded, "create decoder;size 0 64x48;");

  g_decoded.clear();
  wnd.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200));
  // WORD(-5) is 65531 in the low word; the entry has to sign-extend it to give -5 back. The flags
  // are 1 | 4 = 5.
  wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(WORD(-5), 7));
  wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1000, WORD(-2)));
  // The handle in wParam reaches the handler as the CWnd attached to it, hence "self"; lParam
  // holds HTCLIENT (1) in its low word and WM_MOUSEMOVE (512) in its high one.
  wnd.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(g_decoded, "size 2 300x200;down 5 (-5,7);move 0 (1000,-2);cursor self 1 512;");

  platform::Bitmap image(4, 4);
  HDC hdc = platform::CreateBitmapDC(&image);
  EXPECT_EQ(wnd.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc)), TRUE);
  EXPECT_EQ(wnd.erasedDC, hdc);
  // The device context was made over image, so it is deleted while image still exists.
  platform::DeleteBitmapDC(hdc);
  wnd.DestroyWindow();
}

TEST_F(WndDispatch, CreateFailsWhenOnCreateRefuses) {
  DecodingWnd wnd;
  wnd.failCreate = true;
  g_decoded.clear();
  EXPECT_FALSE(wnd.CreateEx(0, nullptr, "refused", 0, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(g_decoded, "create refused;");  // no WM_SIZE after a refused creation
}

}  // namespace
