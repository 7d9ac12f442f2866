#pragma once
// The keyboard's lock keys, as the status bar's indicators show them.

#include "platform/win32/types.h"

typedef std::int16_t SHORT;

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;

// Bit 0 is set while the key's lock is on (Caps Lock, Num Lock, Scroll Lock), as the backend reads
// the keyboard. Every other key, and every key where the keyboard cannot be read, reads 0.
SHORT GetKeyState(int nVirtKey);
