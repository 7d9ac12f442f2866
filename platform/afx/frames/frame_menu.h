#pragma once
// The menu bar and accelerators that a top-level frame's window shows. Built from the resource
// store's menu and accelerator tables; the frame fills in the dynamic parts (recent files, the
// list of windows) and the state of each command item. Choosing an item sends WM_COMMAND with its
// id to the frame; opening a popup first sends WM_INITMENUPOPUP, so that the items are brought up
// to date; highlighting an item sends WM_MENUSELECT with its id, closing the menu WM_MENUSELECT
// with 0xFFFF in the high word. An accelerator sends WM_COMMAND only when its command is enabled (asked through
// CanRunCommand). Internal to the platform's frame files.

#include <functional>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/resources/resource_accel.h"
#include "platform/afx/resources/resource_menu.h"
#include "platform/win32/types.h"

namespace platform {

// What a menu item shows beside its command: the state set through CCmdUI.
struct MenuCommandState {
  bool enabled = true;
  bool checked = false;
};

class FrameMenu {
 public:
  virtual ~FrameMenu() = default;

  // Shows menu (null: no menu bar) and takes accelerators (null: none). The item with id
  // ID_FILE_MRU_FILE1 stands for the recent files: it is replaced by one item per entry (ids
  // ID_FILE_MRU_FILE1 onwards, with the entries' menu texts, "&1 name" …), and stays as it is,
  // grayed, when there is none.
  // The popup that holds ID_WINDOW_NEW (or another Window command) ends with the window list.
  virtual void SetMenu(const MenuTemplate* menu, const AcceleratorTable* accelerators) = 0;
  virtual void SetRecentFiles(const std::vector<CString>& menuTexts) = 0;
  // The window list: a separator, then "&1 caption" … for each caption (ids AFX_IDM_FIRST_MDICHILD
  // onwards), entry `checked` checked, and, when moreText is not empty, an item with that text and
  // the id AFX_IDM_MORE_WINDOWS.
  virtual void SetWindowList(const std::vector<CString>& captions, int checked, const CString& moreText) = 0;

  // The ids of the command items now shown (not separators, popups, the grayed recent-file
  // placeholder or the window list), in menu order.
  virtual std::vector<UINT> CommandIds() const = 0;
  virtual void SetCommandState(UINT id, const MenuCommandState& state) = 0;
  virtual void SetCommandText(UINT id, const CString& text) = 0;

  // While suspended the menu bar is not shown and no accelerator works (print preview).
  virtual void SetSuspended(bool suspended) = 0;

  // Asked before an accelerator sends its command: true when the command may run now.
  virtual void SetCommandGate(std::function<bool(UINT id)> canRun) = 0;
};

}  // namespace platform
