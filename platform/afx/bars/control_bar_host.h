#pragma once
// What control bars ask of the toolkit side: a toolbar or status bar placed along a side of its
// frame's main window, outside the client area. Internal to the platform's control-bar files;
// the Qt side lives in platform/qt/afx/bars/.

#include <functional>
#include <string>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/resources/resource_toolbar.h"
#include "platform/win32/window_host.h"

namespace platform {

class ControlBarHost : public WindowHost {
 public:
  // Shown by ShowWindow, whether or not the frame around it is.
  virtual bool IsShown() const = 0;
  // Which sides the bar may be docked on (CBRS_ALIGN_ bits) and whether it may float; with none
  // it stays where it is.
  virtual void SetDocking(DWORD alignAllowed, bool floating) = 0;
  // Docks the bar on the side named by a CBRS_ALIGN_ bit.
  virtual void DockAt(DWORD align) = 0;
};

class ToolBarHost : public ControlBarHost {
 public:
  // Makes one button per non-separator item of layout, with its image from bitmap bitmapId
  // (toolbar colours mapped), button size layout.ButtonSize() and the tooltip given by tipOf.
  // False, with no buttons, when the bitmap is missing or holds too few images.
  virtual bool Load(const ToolBarTemplate& layout, UINT bitmapId, const std::function<CString(UINT)>& tipOf) = 0;
  // The command ids of the items, 0 for separators, left to right.
  virtual std::vector<UINT> Items() const = 0;
  // False when no button has this id. A hidden button takes no room.
  virtual bool HideButton(UINT id, bool hide) = 0;
  virtual void SetButtonState(UINT id, bool enabled, bool checked) = 0;
  // Called with a button's id while the pointer rests on it, and with 0 when it leaves.
  virtual void SetHoverHandler(std::function<void(UINT id)> handler) = 0;
};

class StatusBarHost : public ControlBarHost {
 public:
  // One pane per text: the first stretches over the free width, the others are as wide as
  // their text and sunken.
  virtual void SetPanes(const std::vector<CString>& texts) = 0;
  virtual int PaneCount() const = 0;
  virtual bool SetPaneText(int index, const CString& text) = 0;
  // A pane that is not shown keeps its text but shows none (a lock indicator while its lock is off).
  virtual void SetPaneShown(int index, bool shown) = 0;
};

// The host of a control-bar window, or null for any other window.
ControlBarHost* ControlBarHostOf(HWND hWnd);

}  // namespace platform
