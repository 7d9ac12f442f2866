/*
 * Drives a display change through Qt's screen signal and checks the order of its effects: a
 * DirectDraw surface already reports itself lost when a window receives WM_DISPLAYCHANGE, and
 * Restore then succeeds on it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ddraw/ddraw.h"
#include "support/window_test.h"

namespace {

using testing_support::DrainEvents;
using testing_support::MessageLogWnd;
using testing_support::WindowTest;

class DisplayChange : public WindowTest {};

TEST_F(DisplayChange, LosesTheSurfacesBeforeTheWindowsHearOfIt) {
  IDirectDraw7* dd = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK);
  MessageLogWnd wnd;
  ASSERT_TRUE(wnd.CreateTopLevel(40, 30));
  ASSERT_EQ(dd->SetCooperativeLevel(wnd.m_hWnd, DDSCL_NORMAL), DD_OK);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = desc.dwHeight = 8;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  IDirectDrawSurface7* surface = nullptr;
  ASSERT_EQ(dd->CreateSurface(&desc, &surface, nullptr), DD_OK);
  DrainEvents();
  EXPECT_EQ(surface->IsLost(), DD_OK);

  HRESULT lostWhenTold = DD_OK;
  struct Listener : MessageLogWnd {
    IDirectDrawSurface7* surface;
    HRESULT* seen;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
      // Asked inside the handler, since a check after DrainEvents could not tell whether the loss
      // came before the message or after it.
      if (m == WM_DISPLAYCHANGE) *seen = surface->IsLost();
      return MessageLogWnd::WindowProc(m, w, l);
    }
  } listener;
  // Both pointers start without a value, so they are set before the window exists and can receive
  // messages.
  listener.surface = surface;
  listener.seen = &lostWhenTold;
  ASSERT_TRUE(listener.CreateTopLevel(10, 10, false));

  QScreen* screen = QGuiApplication::primaryScreen();
  // Emitted by hand with the geometry unchanged, so the test needs no real change of the screen.
  emit screen->geometryChanged(screen->geometry());
  DrainEvents();
  EXPECT_EQ(lostWhenTold, DDERR_SURFACELOST);
  EXPECT_EQ(wnd.Count(WM_DISPLAYCHANGE), 1);
  EXPECT_EQ(surface->Restore(), DD_OK);

  surface->Release();
  dd->Release();
  listener.DestroyWindow();
  wnd.DestroyWindow();
}

}  // namespace
