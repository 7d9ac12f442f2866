#pragma once
// Dialog templates: a dialog's frame and its controls, sizes in dialog units.

#include <string>
#include <vector>

#include "platform/win32/types.h"

// Styles a dialog template uses. Every control is created as a visible child of the dialog
// (WS_CHILD | WS_VISIBLE); a control's style in the template holds what comes beyond that.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD DS_MODALFRAME = 0x00000080;
constexpr DWORD SS_LEFT = 0x00000000;
constexpr DWORD SS_ICON = 0x00000003;
constexpr DWORD SS_NOPREFIX = 0x00000080;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;

constexpr int IDC_STATIC = -1;  // a control nobody addresses

namespace platform {

struct DialogItemTemplate {
  std::string className;  // "Static" or "Button"
  int id = IDC_STATIC;
  std::string text;       // '&' marks a mnemonic unless the style has SS_NOPREFIX
  UINT iconId = 0;        // the icon resource an SS_ICON control shows
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = 0;        // beyond WS_CHILD | WS_VISIBLE
};

struct DialogTemplate {
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units of the template's font
  std::string caption;
  std::string fontName;  // with DS_SETFONT
  WORD pointSize = 0;
  std::vector<DialogItemTemplate> items;  // in tab order
};

}  // namespace platform
