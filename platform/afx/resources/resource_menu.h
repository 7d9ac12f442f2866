#pragma once
// Menu templates: what a menu resource holds, as plain data that a menu builder walks.

#include <string>
#include <vector>

#include "platform/win32/types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

namespace platform {

// One entry of a menu: a command, a separator, or a popup with entries of its own.
struct MenuItem {
  std::string text;             // '&' marks the mnemonic; a '\t' separates the shortcut shown at the right
  UINT id = 0;                  // the command sent when chosen; 0 for popups and separators
  UINT flags = MF_STRING;       // MF_POPUP, MF_SEPARATOR, MF_GRAYED (grayed from the start)
  std::vector<MenuItem> items;  // a popup's entries, top to bottom

  static MenuItem Command(std::string text, UINT id, UINT flags = MF_STRING) {
    return MenuItem{std::move(text), id, flags, {}};
  }
  static MenuItem Separator() { return MenuItem{{}, 0, MF_SEPARATOR, {}}; }
  static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    return MenuItem{std::move(text), 0, MF_POPUP, std::move(items)};
  }

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return (flags & MF_POPUP) != 0; }
  friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// A menu bar: its popups from left to right.
struct MenuTemplate {
  std::vector<MenuItem> popups;
  friend bool operator==(const MenuTemplate&, const MenuTemplate&) = default;
};

}  // namespace platform
