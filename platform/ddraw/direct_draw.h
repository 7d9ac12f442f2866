#pragma once
// The DirectDraw object: cooperative level and the factory of surfaces and clippers.
// Internal to the platform.

#include "platform/ddraw/com_object.h"

namespace platform::ddraw {

class DirectDraw final : public ComObject<IDirectDraw7> {
 public:
  DirectDraw() : ComObject(ObjectKind::DirectDraw, IID_IDirectDraw7) {}
  HRESULT SetCooperativeLevel(HWND hWnd, DWORD dwFlags) override;
  HRESULT CreateSurface(LPDDSURFACEDESC2 lpDesc, IDirectDrawSurface7** lplpSurface, IUnknown* pUnkOuter) override;
  HRESULT CreateClipper(DWORD dwFlags, IDirectDrawClipper** lplpClipper, IUnknown* pUnkOuter) override;

 private:
  bool m_cooperativeLevelSet = false;
};

}  // namespace platform::ddraw
