#pragma once
// What tests observe of toolbars and status bars, and how they act on them as a user would.

#include <functional>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

class CControlBar;
class CFrameWnd;
class CToolBar;
class CStatusBar;

namespace platform {

// One item of a toolbar as it is shown.
struct ToolBarItemState {
  UINT id = 0;  // 0 for a separator
  bool hidden = false;
  bool enabled = true;
  bool checked = false;
  CString toolTip;
  CString accessibleName;  // what a screen reader reads for it
  RECT rect{0, 0, 0, 0};   // in the bar, after laying it out; empty while hidden
};
// The toolbar's items left to right, the bar laid out first.
std::vector<ToolBarItemState> ToolBarForTesting(CToolBar* bar);
// The picture button id shows while enabled, as drawn on the screen (empty without such a button).
Bitmap ToolBarButtonImageForTesting(CToolBar* bar, UINT id);
// The pointer comes to rest on button id, or (id 0) leaves the buttons. False without such a button.
bool PointAtToolBarButtonForTesting(CToolBar* bar, UINT id);
// Clicks button id as the user would; false when it is hidden, disabled or missing.
bool ClickToolBarButtonForTesting(CToolBar* bar, UINT id);

// The text pane index of the status bar holds, kept while the pane is disabled and shows nothing.
CString StatusBarPaneTextForTesting(CStatusBar* bar, int index);
// What pane index of the status bar shows on the screen (a disabled pane shows nothing).
CString StatusBarPaneShownForTesting(CStatusBar* bar, int index);
// Where a toolbar is: docked on a side of its frame, or floating as a window of its own.
struct ToolBarPlacement {
  DWORD dockedSide = 0;  // CBRS_ALIGN_TOP … CBRS_ALIGN_RIGHT, 0 while it floats
  bool floating = false;
  bool caption = false;   // the floating window asks the window manager for a caption
  bool closeBox = false;  // and for a close box
  bool shown = false;
  bool movable = false;    // the user may drag it to another side
  bool floatable = false;  // or off the frame, to float
  DWORD allowedSides = 0;  // the CBRS_ALIGN_ bits of the sides it may dock on
  bool vertical = false;   // its buttons run from top to bottom
  bool grip = false;       // docked, it shows the grip it is dragged by
};
ToolBarPlacement ToolBarPlacementForTesting(CToolBar* bar);
// The client area of the bar's frame on the screen, where the bar docks again.
RECT ToolBarDockingAreaForTesting(CToolBar* bar);
// As the user does it: drags the docked bar off to float with its top left corner at topLeft
// (screen); moves the floating bar by its caption with the pointer ending at pointer (screen);
// clicks the floating bar's close box. False when the bar is not in the state the action needs.
bool FloatToolBarForTesting(CToolBar* bar, POINT topLeft);
// Presses the docked bar's grip, moves the pointer in steps to pointer (screen) and lets go, as the
// user drags it. False when the bar shows no grip.
bool DragToolBarByGripForTesting(CToolBar* bar, POINT pointer);
bool DragFloatingToolBarForTesting(CToolBar* bar, POINT pointer);
bool CloseFloatingToolBarForTesting(CToolBar* bar);
// Double-clicks the floating bar's caption, which the window manager answers by maximising it.
bool DoubleClickFloatingToolBarCaptionForTesting(CToolBar* bar);

// The width of the bar as laid out on the screen.
int ControlBarWidthForTesting(CControlBar* bar);

// Right-clicks the bar (null: the frame's menu bar), as the user would, and handles the events
// that follow; true when a popup menu came up (it is closed again at once).
bool RightClickShowsMenuForTesting(CFrameWnd* frame, CControlBar* bar);

// While set, every TB_HIDEBUTTON a toolbar receives is reported, in the order received.
using ToolBarMessageObserver = std::function<void(HWND hWndToolBar, UINT id, bool hide)>;
void SetToolBarMessageObserverForTesting(ToolBarMessageObserver observer);
namespace detail {
// The observer set above, which the toolbar reports to; empty in the program.
ToolBarMessageObserver& ToolBarMessageTestObserver();
}  // namespace detail

}  // namespace platform
