#pragma once
// Dialog templates: a dialog's frame and its controls, sizes in dialog units.

#include <string>
#include <vector>

#include "platform/win32/frame_styles.h"
#include "platform/win32/types.h"
#include "platform/win32/window_styles.h"

constexpr int IDC_STATIC = -1;  // a control nobody addresses

namespace platform {

struct DialogItemTemplate {
  std::string className;  // "Static" or "Button"
  int id = IDC_STATIC;
  std::string text;  // '&' marks a mnemonic unless the style has SS_NOPREFIX
  UINT iconId = 0;   // the icon resource an SS_ICON control shows
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = 0;  // WS_CHILD | WS_VISIBLE and the control's own styles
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
