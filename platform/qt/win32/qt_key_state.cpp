// The lock keys read from the X keyboard extension's indicators, on the X display Qt already has
// open. Any other platform (offscreen, Wayland) has no such state to read: every lock is off.
#include <QGuiApplication>

#include "platform/qt/qt_backend.h"
#include "platform/win32/key_state.h"

#ifdef KESTRUNE_HAVE_XKB
#include <X11/XKBlib.h>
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

bool XkbIndicatorOn(int nVirtKey) {
  const char* name = IndicatorName(nVirtKey);
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = app ? app->display() : nullptr;
  if (!name || !display) return false;
  // Only if the keyboard map names such an indicator; never creates the name.
  const Atom atom = XInternAtom(display, name, True);
  if (atom == None) return false;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
  return on != False;
}
#else
bool XkbIndicatorOn(int) { return false; }
#endif

}  // namespace

bool qt::QtWin32Backend::IsKeyLocked(int nVirtKey) { return XkbIndicatorOn(nVirtKey); }

}  // namespace platform
