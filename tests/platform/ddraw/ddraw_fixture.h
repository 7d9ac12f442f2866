#pragma once
// A DirectDraw object in normal mode, with helpers to make surfaces, and a check that every test
// gives back every object it made.

#include <gtest/gtest.h>

#include <functional>

#include "platform/ddraw/ddraw.h"
#include "platform/ddraw/ddraw_testing.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace ddraw_test {

inline DDSURFACEDESC2 PrimaryDesc() {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  return desc;
}

inline DDSURFACEDESC2 OffscreenDesc(DWORD width, DWORD height) {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwWidth = width;
  desc.dwHeight = height;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
  return desc;
}

class DirectDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::ddraw::ResetForTesting();
    m_liveBefore = platform::ddraw::LiveObjectCount();
    ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&m_dd), IID_IDirectDraw7, nullptr), DD_OK);
    ASSERT_EQ(m_dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
  }
  void TearDown() override {
    if (m_dd) m_dd->Release();
    platform::ddraw::ResetForTesting();
    EXPECT_EQ(platform::ddraw::LiveObjectCount(), m_liveBefore) << "objects left alive";
  }

  IDirectDrawSurface7* Offscreen(DWORD width, DWORD height) {
    DDSURFACEDESC2 desc = OffscreenDesc(width, height);
    IDirectDrawSurface7* surface = nullptr;
    EXPECT_EQ(m_dd->CreateSurface(&desc, &surface, nullptr), DD_OK);
    return surface;
  }
  IDirectDrawSurface7* Primary() {
    DDSURFACEDESC2 desc = PrimaryDesc();
    IDirectDrawSurface7* surface = nullptr;
    EXPECT_EQ(m_dd->CreateSurface(&desc, &surface, nullptr), DD_OK);
    return surface;
  }

  // Paints on an off-screen surface through its device context.
  static void Paint(IDirectDrawSurface7* surface, const std::function<void(CDC&)>& paint) {
    HDC hdc = nullptr;
    ASSERT_EQ(surface->GetDC(&hdc), DD_OK);
    paint(*CDC::FromHandle(hdc));
    ASSERT_EQ(surface->ReleaseDC(hdc), DD_OK);
  }
  // A copy of an off-screen surface's pixels.
  static platform::Bitmap Pixels(IDirectDrawSurface7* surface) {
    HDC hdc = nullptr;
    EXPECT_EQ(surface->GetDC(&hdc), DD_OK);
    platform::Bitmap copy = *platform::BitmapOfDC(hdc);
    surface->ReleaseDC(hdc);
    return copy;
  }

  IDirectDraw7* m_dd = nullptr;
  int m_liveBefore = 0;
  // The tests read the call record, which is kept only while this lives.
  platform::ddraw::CallRecording m_recording;
};

}  // namespace ddraw_test
