#pragma once
// The keyboard's lock keys, as the status bar's indicators show them.

#include <functional>

#include "platform/win32/types.h"

typedef std::int16_t SHORT;

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;

// Bit 0 is set while the key's lock is on (Caps Lock, Num Lock, Scroll Lock). Every other key,
// and every key where the keyboard cannot be read, reads 0.
SHORT GetKeyState(int nVirtKey);

namespace platform {

// Where the lock states come from: the X keyboard's indicators, read through the display the
// toolkit uses; without such a display (offscreen) every lock reads off. A test puts a source of
// its own in place; null brings the real one back.
using KeyLockSource = std::function<bool(int nVirtKey)>;
void SetKeyLockSourceForTesting(KeyLockSource source);

}  // namespace platform
