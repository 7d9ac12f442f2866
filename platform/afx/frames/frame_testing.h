#pragma once
// What tests observe of frames, menus, dialogs and printing.

#include <functional>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

class CWnd;
class CFrameWnd;

namespace platform {

// One item of the menu bar a frame's window shows, as the user would see it.
struct MenuItemState {
  CString text;  // with its '&' and "\t" shortcut, as in the resource
  UINT id = 0;   // 0 for separators and popups
  bool separator = false;
  bool enabled = true;
  bool checked = false;
  std::vector<MenuItemState> items;  // a popup's items
};
// The menu bar of a top-level frame (an MDI frame shows its active child's menu).
std::vector<MenuItemState> MenuBarForTesting(CFrameWnd* frame);
// The caption the window's title bar shows.
CString CaptionForTesting(CWnd* wnd);
// The sizes of the images of the icon the window system shows for the window, smallest first.
std::vector<SIZE> WindowIconSizesForTesting(CWnd* wnd);
// The name a screen reader reads for the window.
CString AccessibleNameForTesting(CWnd* wnd);
// Presses a key combination on the frame's window, as the accelerators see it: Qt key names such
// as "Ctrl+N" or "Shift+Insert". True when an accelerator took it.
bool PressKeysForTesting(CFrameWnd* frame, const char* keys);
// Opens the popup that holds menu item id and moves the pointer onto the item, as the user would;
// false when the frame's menu bar has no such item. CloseMenusForTesting closes the popups again.
bool HighlightMenuItemForTesting(CFrameWnd* frame, UINT id);
void CloseMenusForTesting(CFrameWnd* frame);
// Whether menu item id, in its open popup, shows the highlight (most of it in the highlight colour).
bool MenuItemShowsHighlightForTesting(CFrameWnd* frame, UINT id);
// Presses and lets go a key that enters the menu bar ("F10" or "Alt"), as the user would; whether
// the menu bar is then entered (an item of it highlighted for the keyboard).
bool PressMenuBarKeyForTesting(CFrameWnd* frame, const char* key);
// Leaves the menu bar entered by the keyboard (Escape).
void LeaveMenuBarForTesting(CFrameWnd* frame);

// Presses a key combination of the MDI frame's document windows ("Ctrl+F4", "Ctrl+F6",
// "Ctrl+Shift+F6"), as the user would; false when the frame's area has no such key.
bool PressDocumentWindowKeysForTesting(CFrameWnd* frame, const char* keys);
// The child window whose title bar the MDI frame's area shows active (null when none is).
HWND MdiChildShownActiveForTesting(CFrameWnd* frame);

// While set, every page a print job or print preview makes is handed to the observer as it was
// drawn, with its page number from 1.
using PrintedPageObserver = std::function<void(int page, const Bitmap& image)>;
void SetPrintedPageObserverForTesting(PrintedPageObserver observer);
namespace detail {
// The observer set above, which printing reports to; empty in the program.
PrintedPageObserver& PrintedPageTestObserver();
}  // namespace detail

}  // namespace platform
