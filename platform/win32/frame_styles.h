#pragma once
// Window styles of top-level frames. The window system itself acts on WS_CHILD and WS_VISIBLE
// (window_styles.h); dialog and control styles come with the dialog templates
// (afx/resource_dialog.h). These describe how a frame looks.

#include "platform/win32/types.h"

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Caption, system menu, sizing border, minimise and maximise boxes.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;

// Frame style of the framework: the caption carries the active document's title.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
