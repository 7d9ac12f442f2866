// The lock keys. On X11 they are read from the X keyboard extension's indicators, on the X
// display Qt already has open. On Wayland they are the locked modifiers that the compositor last
// sent the program's keyboard (qt_wayland_keyboard.cpp). Elsewhere, the state the last key event
// to reach one of the program's windows carried as its native modifiers; until a key arrives every
// lock reads off.
#include "platform/qt/win32/qt_key_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <atomic>
#include <optional>

#include "platform/qt/qt_backend.h"
#include "platform/win32/key_state.h"

#ifdef KESTRUNE_HAVE_XKB
#include <X11/XKBlib.h>
// X's event names, which Qt's event types share.
#undef KeyPress
#undef KeyRelease
#endif

namespace platform {
namespace {

#ifdef KESTRUNE_HAVE_XKB
const char* IndicatorName(int nVirtKey) {
  switch (nVirtKey) {
    case VK_CAPITAL:
      return "Caps Lock";
    case VK_NUMLOCK:
      return "Num Lock";
    case VK_SCROLL:
      return "Scroll Lock";
    default:
      return nullptr;
  }
}

// Nothing when the program is not on an X display.
std::optional<bool> XkbIndicatorOn(int nVirtKey) {
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = app ? app->display() : nullptr;
  if (!display) return std::nullopt;
  const char* name = IndicatorName(nVirtKey);
  if (!name) return false;
  // Only if the keyboard map names such an indicator; never creates the name.
  const Atom atom = XInternAtom(display, name, True);
  if (atom == None) return false;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
  return on != False;
}
#else
std::optional<bool> XkbIndicatorOn(int) { return std::nullopt; }
#endif

// The last modifier state reported (the keyboard's or a key event's), read by the user-interface
// thread's idle pass and written on that thread; atomic all the same, since GetKeyState may be
// asked from any thread.
std::atomic<quint32> g_lastKeyModifiers{0};

// Watches every key event that reaches the application, before its receiver sees it.
class KeyModifierWatch : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        g_lastKeyModifiers = static_cast<QKeyEvent*>(event)->nativeModifiers();
        break;
      default:
        break;
    }
    return false;
  }
};

void WatchKeyEvents() {
  static KeyModifierWatch* watch = nullptr;
  if (watch != nullptr || QCoreApplication::instance() == nullptr) return;
  // A child of the application: it goes with it.
  watch = new KeyModifierWatch;
  watch->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch);
  QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { watch = nullptr; });
}

}  // namespace

bool qt::LockedInKeyboardModifiers(quint32 modifiers, int nVirtKey) {
  // The keyboard map's real modifiers, in the order every map numbers them: Lock is the second,
  // and Num Lock is bound to Mod2, the fifth. No modifier stands for Scroll Lock.
  constexpr quint32 kLock = 1u << 1, kMod2 = 1u << 4;
  switch (nVirtKey) {
    case VK_CAPITAL:
      return (modifiers & kLock) != 0;
    case VK_NUMLOCK:
      return (modifiers & kMod2) != 0;
    default:
      return false;
  }
}

void qt::WatchKeyboardModifiers() {
  static bool s_bWatching = false;
  if (s_bWatching || QCoreApplication::instance() == nullptr) return;
  s_bWatching = true;
  if (!ListenToWaylandKeyboard([](quint32 locked) { g_lastKeyModifiers = locked; })) WatchKeyEvents();
}

bool qt::QtWin32Backend::IsKeyLocked(int nVirtKey) {
  if (std::optional<bool> on = XkbIndicatorOn(nVirtKey)) return *on;
  return LockedInKeyboardModifiers(g_lastKeyModifiers, nVirtKey);
}

}  // namespace platform
