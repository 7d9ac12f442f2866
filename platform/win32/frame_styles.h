#pragma once
// Window styles of top-level frames and dialogs, and the styles of dialog controls. The window
// system itself acts on WS_CHILD and WS_VISIBLE (window_styles.h); these describe how frames and
// dialog templates look.

#include "platform/win32/types.h"

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;    // dialog controls: starts a group
constexpr DWORD WS_TABSTOP = 0x00010000;  // dialog controls: reached with Tab
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Dialog template styles.
constexpr DWORD DS_SETFONT = 0x00000040;  // the template names a font; dialog units follow it
constexpr DWORD DS_MODALFRAME = 0x00000080;

// Static and button control styles.
constexpr DWORD SS_LEFT = 0x00000000;
constexpr DWORD SS_ICON = 0x00000003;
constexpr DWORD SS_NOPREFIX = 0x00000080;  // '&' is shown, not taken as a mnemonic
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;

// Frame styles of the framework: FWS_ADDTOTITLE puts the active document's title in the caption.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
