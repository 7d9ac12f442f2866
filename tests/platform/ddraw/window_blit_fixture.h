#pragma once
// A window on the screen, a primary surface whose clipper is bound to it and a back buffer to blit
// from: what the tests of blits to the screen start from. The window's image starts filled with
// kUntouched, so that what a blit wrote tells from what it left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "ddraw_fixture.h"
#include "platform/afx/core/geometry.h"
#include "platform/afx/frames/wnd.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"

namespace ddraw_test {

constexpr std::uint32_t kUntouched = 0x00ABCDEF;

class WindowBlitTest : public DirectDrawTest {
 protected:
  // A visible top-level window whose client lies at `place` on the screen, and a back buffer of
  // width × height. Call it under ASSERT_NO_FATAL_FAILURE.
  void SetUpWindowBlit(const char* title, const CRect& place, DWORD width, DWORD height) {
    DirectDrawTest::SetUp();
    ASSERT_TRUE(m_window.CreateEx(0, nullptr, title, WS_VISIBLE, place, nullptr, 0));
    std::fill(Shown().pixels.begin(), Shown().pixels.end(), kUntouched);
    m_primary = Primary();
    m_back = Offscreen(width, height);
    ASSERT_EQ(m_dd->CreateClipper(0, &m_clipper, nullptr), DD_OK);
    ASSERT_EQ(m_clipper->SetHWnd(0, m_window.m_hWnd), DD_OK);
    ASSERT_EQ(m_primary->SetClipper(m_clipper), DD_OK);
    ::ClientToScreen(m_window.m_hWnd, &m_origin);
  }
  void TearDown() override {
    if (m_back) m_back->Release();
    if (m_clipper) m_clipper->Release();
    if (m_primary) m_primary->Release();
    if (m_window.m_hWnd) m_window.DestroyWindow();
    DirectDrawTest::TearDown();
    EXPECT_EQ(platform::LiveWindowCountForTesting(), 0);
  }
  platform::Bitmap& Shown() { return *platform::ShownImage(m_window.m_hWnd); }

  CWnd m_window;
  POINT m_origin{0, 0};  // of the client area, on the screen
  IDirectDrawSurface7 *m_primary = nullptr, *m_back = nullptr;
  IDirectDrawClipper* m_clipper = nullptr;
};

}  // namespace ddraw_test
