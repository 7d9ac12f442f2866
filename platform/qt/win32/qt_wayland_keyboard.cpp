// The keyboard's modifier state as a Wayland compositor sends it to the program (the seat's
// keyboard, whose "modifiers" event follows every change while one of the program's surfaces has
// the focus). Qt hands that state on only with key events, and a lock that changes after the last
// key (the compositor's own order, or another program's key) would show late; so the program
// listens to the seat's keyboard itself, on an event queue of its own that is dispatched whenever
// the event loop wakes (Qt's reader thread has then read what came in).
#include "platform/qt/win32/qt_key_state.h"

#ifdef KESTRUNE_HAVE_WAYLAND
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <cstring>
#endif

namespace platform::qt {

#ifdef KESTRUNE_HAVE_WAYLAND
namespace {

struct SeatKeyboard {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  wl_keyboard* keyboard = nullptr;
  std::function<void(quint32)> onLocked;
};

void Keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
void Enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void Leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void Modifiers(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t locked, uint32_t) {
  static_cast<SeatKeyboard*>(data)->onLocked(locked);
}
void RepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener kKeyboardListener = {Keymap, Enter, Leave, Key, Modifiers, RepeatInfo};

void Capabilities(void* data, wl_seat* seat, uint32_t capabilities) {
  auto* state = static_cast<SeatKeyboard*>(data);
  if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0 || state->keyboard != nullptr) return;
  state->keyboard = wl_seat_get_keyboard(seat);
  wl_keyboard_add_listener(state->keyboard, &kKeyboardListener, state);
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {Capabilities, SeatName};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  auto* state = static_cast<SeatKeyboard*>(data);
  if (state->seat != nullptr || std::strcmp(interface, wl_seat_interface.name) != 0) return;
  // Version 4 has everything read here (the keyboard's repeat_info being the newest).
  state->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 4u)));
  wl_seat_add_listener(state->seat, &kSeatListener, state);
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace

bool ListenToWaylandKeyboard(std::function<void(quint32)> onLocked) {
  if (QGuiApplication::platformName() != "wayland") return false;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* display =
      native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
  if (display == nullptr) return false;
  // Lives as long as the program: the connection goes with the toolkit at the end.
  auto* state = new SeatKeyboard;
  state->display = display;
  state->onLocked = std::move(onLocked);
  state->queue = wl_display_create_queue(display);
  auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), state->queue);
  state->registry = wl_display_get_registry(wrapped);
  wl_proxy_wrapper_destroy(wrapped);
  wl_registry_add_listener(state->registry, &kRegistryListener, state);
  // The seat, then its keyboard.
  for (int i = 0; i < 2; ++i) wl_display_roundtrip_queue(display, state->queue);
  if (state->keyboard == nullptr) return false;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                   [state] { wl_display_dispatch_queue_pending(state->display, state->queue); });
  return true;
}
#else
bool ListenToWaylandKeyboard(std::function<void(quint32)>) { return false; }
#endif

}  // namespace platform::qt
