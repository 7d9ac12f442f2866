#pragma once
// The lock keys where there is no X keyboard to ask (qt_key_state.cpp).

#include <QtGlobal>

namespace platform::qt {

// Whether the lock of the key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is on in a keyboard modifier
// mask as Wayland compositors send it (the keyboard map's modifiers, latched, locked or held).
bool LockedInKeyboardModifiers(quint32 modifiers, int nVirtKey);

// From now on, the lock keys follow the native modifiers of each key event that reaches the
// application (a no-op after the first call, and before the toolkit's application exists).
void WatchKeyboardModifiers();

}  // namespace platform::qt
