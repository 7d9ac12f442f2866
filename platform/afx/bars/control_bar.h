#pragma once
// CControlBar: a bar along a side of a frame (toolbar, status bar). It lives in the frame's
// window but outside its client area, refreshes its items at idle time through the frame's
// command route, and can be shown and hidden by the frame (the View menu's toggles).

#include "platform/afx/frames/wnd.h"

class CCmdUI;
class CFrameWnd;

// Control-bar styles: the side a bar sits on, its borders, and what it offers.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;      // buttons show their tooltips
constexpr DWORD CBRS_FLYBY = 0x0020;         // the status bar shows a button's prompt under the pointer
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;  // a floating bar may change its shape
constexpr DWORD CBRS_GRIPPER = 0x00400000;   // a grip to drag the bar by
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

namespace platform {
class ControlBarHost;
}

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
 public:
  CControlBar();
  ~CControlBar() override;

  // The CBRS_ styles the bar was created with (and EnableDocking added).
  DWORD GetBarStyle() const { return m_dwStyle; }
  // Lets the bar dock on the sides in dwDockStyle (CBRS_ALIGN_ bits; 0: fixed where it is) and
  // float. The frame must allow docking too (CFrameWnd::EnableDocking).
  void EnableDocking(DWORD dwDockStyle);
  DWORD GetDockingStyle() const { return m_dwDockStyle; }
  // Whether the bar is shown (it may still lie in a hidden frame).
  BOOL IsVisible() const;
  // The frame the bar belongs to and whose command route its items follow.
  CFrameWnd* GetDockingFrame() const;

  // Brings the items' enabled and checked state up to date through pTarget's command route.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) = 0;

 protected:
  // The toolkit side of the bar once its window exists; null before.
  platform::ControlBarHost* BarHost() const;
  // Control bars are members of their frame: nothing to delete when the window goes.
  void PostNcDestroy() override;
  // WM_IDLEUPDATECMDUI: a shown bar refreshes its items.
  LRESULT OnIdleUpdateCmdUIMsg(WPARAM wParam, LPARAM lParam);

  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;

  DECLARE_MESSAGE_MAP()
};
