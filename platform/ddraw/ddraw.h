#pragma once
// The DirectDraw 7 stand-in, windowed only: a DirectDraw object in normal cooperative mode, the
// primary surface, off-screen surfaces painted through GDI, clippers bound to windows, and blits.
//
// Objects are reference counted (AddRef/Release); the last Release destroys an object. A surface
// keeps a reference on the clipper attached to it; surfaces and clippers do not keep their
// DirectDraw object alive, nor need it, so the objects may be given back in any order.
//
// Surfaces hold 32-bit 0x00RRGGBB pixels, the display's format; a new off-screen surface is black.
// The primary surface stands for the whole screen (platform::ScreenSize()) and has no pixels of its
// own: a blit onto it at screen coordinates lands in what the window bound to its clipper shows,
// clipped to that window's client area. Without a clipper a blit onto it is clipped to the screen
// and shows nowhere (no window of this program owns the screen's pixels).
//
// A display change marks every existing surface lost: Blt and GetDC then answer DDERR_SURFACELOST
// until the surface is restored. Restore keeps an off-screen surface's pixels.
//
// Calls from one thread at a time; the program makes them all on the user-interface thread.

#include "platform/win32/types.h"

// ---- Result codes (HRESULTs: negative on failure) ----
constexpr HRESULT MAKE_DDHRESULT(DWORD code) { return HRESULT(0x88760000u | code); }
constexpr HRESULT DD_OK = S_OK;
constexpr HRESULT DDERR_GENERIC = E_FAIL;
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DDERR_UNSUPPORTED = HRESULT(0x80004001u);
constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110u);
constexpr HRESULT DDERR_INVALIDCAPS = MAKE_DDHRESULT(100);
constexpr HRESULT DDERR_INVALIDOBJECT = MAKE_DDHRESULT(130);
constexpr HRESULT DDERR_INVALIDRECT = MAKE_DDHRESULT(150);
constexpr HRESULT DDERR_NOCLIPLIST = MAKE_DDHRESULT(205);
constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = MAKE_DDHRESULT(212);
constexpr HRESULT DDERR_NOCLIPPERATTACHED = MAKE_DDHRESULT(250);
constexpr HRESULT DDERR_SURFACEBUSY = MAKE_DDHRESULT(430);
constexpr HRESULT DDERR_SURFACELOST = MAKE_DDHRESULT(450);      // 0x887601C2
constexpr HRESULT DDERR_WASSTILLDRAWING = MAKE_DDHRESULT(540);  // 0x8876021C
constexpr HRESULT DDERR_INVALIDDIRECTDRAWGUID = MAKE_DDHRESULT(561);
constexpr HRESULT DDERR_WRONGMODE = MAKE_DDHRESULT(587);
constexpr HRESULT DDERR_NODC = MAKE_DDHRESULT(589);
constexpr HRESULT DDERR_DCALREADYCREATED = MAKE_DDHRESULT(620);

// ---- Flags ----
constexpr DWORD DDSCL_NORMAL = 0x00000008;  // windowed: the only cooperative level offered

constexpr DWORD DDSD_CAPS = 0x00000001;
constexpr DWORD DDSD_HEIGHT = 0x00000002;
constexpr DWORD DDSD_WIDTH = 0x00000004;

constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x00000040;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x00000200;
constexpr DWORD DDSCAPS_3DDEVICE = 0x00002000;

constexpr DWORD DDBLT_WAIT = 0x01000000;  // blits are synchronous; the flag is accepted

// ---- Interface identifiers ----
inline constexpr GUID IID_IUnknown = {0x6b657300, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IDirectDraw7 = {0x6b657301, 0x0007, 0x0000, {0xdd, 0x07, 0, 0, 0, 0, 0, 0x01}};
inline constexpr GUID IID_IDirectDrawSurface7 = {0x6b657302, 0x0007, 0x0000, {0xdd, 0x07, 0, 0, 0, 0, 0, 0x02}};
inline constexpr GUID IID_IDirectDrawClipper = {0x6b657303, 0x0000, 0x0000, {0xdd, 0x07, 0, 0, 0, 0, 0, 0x03}};

// ---- Structures ----
struct DDSCAPS2 {
  DWORD dwCaps;
};

// What a surface is made from: the program zeroes it, sets dwSize to sizeof(DDSURFACEDESC2),
// and names the fields it fills in dwFlags. No pixel format can be given: surfaces take the display's.
struct DDSURFACEDESC2 {
  DWORD dwSize;
  DWORD dwFlags;     // DDSD_*
  DWORD dwHeight;    // with DDSD_HEIGHT
  DWORD dwWidth;     // with DDSD_WIDTH
  DDSCAPS2 ddsCaps;  // with DDSD_CAPS
};
typedef DDSURFACEDESC2* LPDDSURFACEDESC2;

struct DDBLTFX;  // blit effects are not offered; Blt ignores the pointer
typedef DDBLTFX* LPDDBLTFX;

// ---- Interfaces ----
struct IUnknown {
  // IID_IUnknown or the object's own interface: adds a reference and stores the object in *ppv
  // (S_OK); anything else: E_NOINTERFACE and *ppv = null.
  virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
  // Both return the new reference count.
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;  // objects are destroyed by their last Release
};
typedef IUnknown* LPUNKNOWN;

struct IDirectDrawClipper : IUnknown {
  // Binds the clipper to a window (dwFlags must be 0); a null window unbinds it. The window is
  // looked at only when a blit goes through the clipper.
  virtual HRESULT SetHWnd(DWORD dwFlags, HWND hWnd) = 0;
  virtual HRESULT GetHWnd(HWND* lphWnd) = 0;

 protected:
  ~IDirectDrawClipper() = default;
};
typedef IDirectDrawClipper* LPDIRECTDRAWCLIPPER;

struct IDirectDrawSurface7 : IUnknown {
  // Copies lpSrcRect of the source (null: all of it) onto lpDestRect of this surface (null: all of
  // it), stretching when the sizes differ and clipping to this surface (the primary: to the clipper's
  // window). Failures: DDERR_SURFACELOST when either surface is lost, DDERR_SURFACEBUSY while either
  // has its device context out, DDERR_INVALIDRECT for an empty or inverted rectangle or a source
  // rectangle outside the source, DDERR_INVALIDPARAMS without a source, DDERR_UNSUPPORTED for a flag
  // other than DDBLT_WAIT or the primary as source, DDERR_NOCLIPLIST for the primary through a
  // clipper bound to no window.
  virtual HRESULT Blt(LPRECT lpDestRect, IDirectDrawSurface7* lpSrc, LPRECT lpSrcRect, DWORD dwFlags,
                      LPDDBLTFX lpFx) = 0;
  // A device context painting on an off-screen surface, until ReleaseDC; one at a time
  // (DDERR_DCALREADYCREATED), not on a lost surface (DDERR_SURFACELOST) nor on the primary
  // (DDERR_UNSUPPORTED). On failure *lphDC is null.
  virtual HRESULT GetDC(HDC* lphDC) = 0;
  // Gives back the device context from GetDC (DDERR_NODC when none is out, DDERR_INVALIDPARAMS
  // for another handle).
  virtual HRESULT ReleaseDC(HDC hDC) = 0;
  // Ends the lost state (DD_OK; also when the surface was not lost).
  virtual HRESULT Restore() = 0;
  // DD_OK, or DDERR_SURFACELOST while lost.
  virtual HRESULT IsLost() = 0;
  // Attaches a clipper (adding a reference to it, releasing the one it replaces); null detaches
  // (DDERR_NOCLIPPERATTACHED when none is attached).
  virtual HRESULT SetClipper(IDirectDrawClipper* lpClipper) = 0;

 protected:
  ~IDirectDrawSurface7() = default;
};
typedef IDirectDrawSurface7* LPDIRECTDRAWSURFACE7;

struct IDirectDraw7 : IUnknown {
  // Only DDSCL_NORMAL (windowed) is offered; surfaces can be made once it is set
  // (DDERR_NOCOOPERATIVELEVELSET before).
  virtual HRESULT SetCooperativeLevel(HWND hWnd, DWORD dwFlags) = 0;
  // The primary surface: dwFlags DDSD_CAPS, caps DDSCAPS_PRIMARYSURFACE, no size.
  // An off-screen surface: DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, caps DDSCAPS_OFFSCREENPLAIN
  // (DDSCAPS_3DDEVICE allowed), 1..16384 pixels each way. pUnkOuter must be null. On failure
  // *lplpSurface is null.
  virtual HRESULT CreateSurface(LPDDSURFACEDESC2 lpDesc, IDirectDrawSurface7** lplpSurface, IUnknown* pUnkOuter) = 0;
  // A clipper bound to no window; dwFlags must be 0, pUnkOuter null. On failure *lplpClipper is null.
  virtual HRESULT CreateClipper(DWORD dwFlags, IDirectDrawClipper** lplpClipper, IUnknown* pUnkOuter) = 0;

 protected:
  ~IDirectDraw7() = default;
};
typedef IDirectDraw7* LPDIRECTDRAW7;

// Creates the DirectDraw object of the active display (lpGUID null) with one reference, as
// IID_IDirectDraw7, into *lplpDD. pUnkOuter must be null. On failure *lplpDD is null.
HRESULT DirectDrawCreateEx(GUID* lpGUID, void** lplpDD, REFIID iid, IUnknown* pUnkOuter);
