#pragma once
// The lock keys where there is no X keyboard to ask (qt_key_state.cpp).

#include <QtGlobal>
#include <functional>

namespace platform::qt {

// Whether the lock of the key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is on in a keyboard modifier
// mask as Wayland compositors send it (the keyboard map's modifiers, latched, locked or held).
bool LockedInKeyboardModifiers(quint32 modifiers, int nVirtKey);

// From now on, where there is no X keyboard, the lock keys follow the Wayland seat's keyboard (on
// Wayland) or else the native modifiers of each key event that reaches the application. A no-op
// after the first call, and before the toolkit's application exists.
void WatchKeyboardModifiers();

// On Wayland, calls onLocked with the seat keyboard's locked modifiers whenever the compositor
// sends them; FALSE, doing nothing, elsewhere or when the seat has no keyboard
// (qt_wayland_keyboard.cpp).
bool ListenToWaylandKeyboard(std::function<void(quint32)> onLocked);

}  // namespace platform::qt
