// The lock keys where there is no X keyboard: the modifier mask a Wayland compositor sends, and
// (off Wayland) the native modifiers that each key event carries.
#include "platform/qt/win32/qt_key_state.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt/qt_backend.h"
#include "platform/win32/key_state.h"

namespace {

// The modifier bits in X's order. Shift, Control, Mod1 and Mod3 serve here as bits that must not
// be taken for a lock.
constexpr quint32 kShift = 0x1, kLock = 0x2, kControl = 0x4, kMod1 = 0x8, kMod2 = 0x10, kMod3 = 0x20;

// Scroll Lock has no bit in this mask, so it reads as off whatever is set. The last row sets all
// 32 bits but the two that count, and 'A' stands for a key that is no lock.
TEST(KeyboardModifiers, CapsIsTheLockModifierAndNumIsMod2) {
  struct Case {
    quint32 modifiers;
    bool caps, num, scroll;
  } cases[] = {
      {0, false, false, false},
      {kLock, true, false, false},
      {kMod2, false, true, false},
      {kLock | kMod2, true, true, false},
      {kShift | kControl | kMod1 | kMod3, false, false, false},
      {0xFFFFFFFFu & ~(kLock | kMod2), false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::qt::LockedInKeyboardModifiers(c.modifiers, VK_CAPITAL), c.caps) << c.modifiers;
    EXPECT_EQ(platform::qt::LockedInKeyboardModifiers(c.modifiers, VK_NUMLOCK), c.num) << c.modifiers;
    EXPECT_EQ(platform::qt::LockedInKeyboardModifiers(c.modifiers, VK_SCROLL), c.scroll) << c.modifiers;
    EXPECT_FALSE(platform::qt::LockedInKeyboardModifiers(c.modifiers, 'A')) << c.modifiers;
  }
}

TEST(KeyboardModifiers, OffX11TheLocksAreThoseTheLastKeyEventCarried) {
  // The watch must be in place before the first event is sent, as the backend answers from what
  // earlier events carried.
  platform::qt::WatchKeyboardModifiers();
  platform::qt::QtWin32Backend backend;
  QWidget receiver;
  // The steps run in order and each event's mask replaces the one before: after Caps and Num
  // together, an event with Mod2 alone turns Caps off again. Releases and shortcut overrides count
  // as well as presses.
  struct Step {
    QEvent::Type type;
    quint32 native;
    bool caps, num;
  } steps[] = {
      {QEvent::KeyPress, kLock, true, false},
      {QEvent::KeyRelease, kLock | kMod2, true, true},
      {QEvent::ShortcutOverride, kMod2 | kShift, false, true},
      {QEvent::KeyPress, 0, false, false},
  };
  for (const Step& step : steps) {
    // The Qt modifiers stay NoModifier, so the locks can come from nowhere but the native mask in
    // the last argument.
    QKeyEvent event(step.type, Qt::Key_A, Qt::NoModifier, 38, 'a', step.native);
    QCoreApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(backend.IsKeyLocked(VK_CAPITAL), step.caps) << step.native;
    EXPECT_EQ(backend.IsKeyLocked(VK_NUMLOCK), step.num) << step.native;
    EXPECT_FALSE(backend.IsKeyLocked(VK_SCROLL)) << step.native;
  }
}

}  // namespace
