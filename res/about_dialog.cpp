// Dialog 100, the About box.

#include "platform/afx/resources/resources.h"
#include "platform/win32/messages.h"
#include "res/resource.h"

namespace {

// Builds the template afresh and returns it by value. Positions and sizes are dialog units, which
// scale with the dialog's font, so changing the font changes the box's size on the screen as well.
platform::DialogTemplate AboutBox() {
  platform::DialogTemplate dialog;
  // DS_SETFONT is what makes the font name and point size below part of the template.
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.cx = 235;
  dialog.cy = 63;
  dialog.caption = "About Kestrune";
  dialog.fontName = "MS Sans Serif";
  dialog.pointSize = 8;
  constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
  // After class, id, text and picture id come x, y, width and height. The OK button starts at 178
  // and is 50 wide, so it ends at 228 and leaves 7 of the 235 units as its right margin, equal to
  // its top margin.
  dialog.items = {
      {"Static", IDC_STATIC, "", IDR_LIFETYPE, 11, 17, 20, 20, kControl | SS_ICON},
      {"Static", IDC_STATIC, "Kestrune Version 1.0", 0, 40, 10, 119, 8, kControl | SS_LEFT | SS_NOPREFIX | WS_GROUP},
      {"Static", IDC_STATIC, "Copyright (C) 2026", 0, 40, 25, 119, 8, kControl | SS_LEFT | WS_GROUP},
      {"Button", int(IDOK), "OK", 0, 178, 7, 50, 14, kControl | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
      {"Static", IDC_STATIC, "", 0, 40, 39, 119, 8, kControl | SS_LEFT | WS_GROUP},
  };
  return dialog;
}

const platform::ResourceRegistration registration([] { platform::RegisterDialog(IDD_ABOUTBOX, AboutBox()); });

}  // namespace
