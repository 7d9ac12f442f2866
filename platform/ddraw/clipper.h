#pragma once
// The clipper: which window a blit onto the primary surface is clipped to. Internal to the platform.

#include "platform/ddraw/com_object.h"

namespace platform::ddraw {

class Clipper final : public ComObject<IDirectDrawClipper> {
 public:
  Clipper() : ComObject(ObjectKind::Clipper, IID_IDirectDrawClipper) {}
  HRESULT SetHWnd(DWORD dwFlags, HWND hWnd) override;
  HRESULT GetHWnd(HWND* lphWnd) override;
  HWND Window() const { return m_window; }

 private:
  HWND m_window = nullptr;
};

}  // namespace platform::ddraw
