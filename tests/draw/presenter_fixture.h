#pragma once
// What the presenter tests share: a shown top-level window of a chosen client size, the message
// boxes the presenter shows, a clean DirectDraw record, and the pixels of the back buffer and of
// what the window shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/directx_draw.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/ddraw/ddraw_testing.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_testing.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_manage.h"
#include "platform/win32/window_styles.h"
#include "support/message_box_recorder.h"

namespace draw_test {

// A window that, like the view, never erases its background: what it shows is what was blitted.
class TestWindow {
 public:
  // Placed away from the screen's corner, so that a blit at the wrong place misses the window.
  TestWindow(int width, int height, int x = 37, int y = 23) {
    CREATESTRUCT cs{};
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = LONG(WS_VISIBLE);
    cs.lpszName = "presenter test";
    m_hWnd = platform::CreateWindowRecord(cs, &Proc, nullptr);
  }
  ~TestWindow() { DestroyWindow(m_hWnd); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return m_hWnd; }
  RECT ClientRect() const {
    RECT rc{0, 0, 0, 0};
    GetClientRect(m_hWnd, &rc);
    return rc;
  }
  const platform::Bitmap& Shown() const { return *platform::ShownImage(m_hWnd); }

 private:
  static LRESULT Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return TRUE;
    return DefWindowProc(hWnd, msg, wParam, lParam);
  }
  HWND m_hWnd = nullptr;
};

// Answers every message box at once and keeps its text and type.
using MessageBoxes = testing_support::MessageBoxRecorder;

// Every test starts with no planned failure and an empty call record, and must end with every
// DirectDraw object given back.
class PresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ddraw::ResetForTesting();
    m_liveAtStart = platform::ddraw::LiveObjectCount();
  }
  // Checked once the derived fixture's presenters and windows are gone.
  ~PresenterTest() override {
    platform::ddraw::ResetForTesting();
    EXPECT_EQ(platform::ddraw::LiveObjectCount(), m_liveAtStart) << "a DirectDraw object was not given back";
  }

 private:
  int m_liveAtStart = 0;
};

// A copy of the back buffer's pixels, read through its device context.
inline platform::Bitmap BackBuffer(CDirectXDraw& draw) {
  HDC hdc = nullptr;
  if (!draw.m_pBack || FAILED(draw.m_pBack->GetDC(&hdc))) return {};
  platform::Bitmap copy = *platform::BitmapOfDC(hdc);
  draw.m_pBack->ReleaseDC(hdc);
  return copy;
}

// Paints the whole back buffer one pixel value, as a scene would.
inline void FillBackBuffer(CDirectXDraw& draw, std::uint32_t pixel) {
  HDC hdc = nullptr;
  ASSERT_EQ(draw.m_pBack->GetDC(&hdc), DD_OK);
  platform::Bitmap* image = platform::BitmapOfDC(hdc);
  std::fill(image->pixels.begin(), image->pixels.end(), pixel);
  draw.m_pBack->ReleaseDC(hdc);
}

// The names of the calls on the DirectDraw stand-in, in order, leaving out reference counting.
inline std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const auto& call : platform::ddraw::Calls())
    if (call.name != "AddRef" && call.name != "Release" && call.name != "QueryInterface") names.push_back(call.name);
  return names;
}

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kGrey = 0x00C0C0C0;

}  // namespace draw_test
