#pragma once
// Window styles and ShowWindow commands that the window system acts on.

#include "platform/win32/types.h"

constexpr DWORD WS_CHILD = 0x40000000;    // placed in its parent's client area
constexpr DWORD WS_VISIBLE = 0x10000000;  // shown as soon as it is created

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;
