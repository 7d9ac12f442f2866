// LoadCursor and SetCursor over the registered cursor resources and the standard arrow.
#include <map>
#include <memory>

#include "platform/win32/cursor.h"
#include "platform/win32/cursor_backend.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/window.h"

namespace platform {
namespace {

constexpr UINT kArrowId = 32512;

// Resources may be registered during static initialisation, so the table is made on first use.
std::map<UINT, std::unique_ptr<HCURSOR__>>& Resources() {
  static std::map<UINT, std::unique_ptr<HCURSOR__>> resources;
  return resources;
}

HCURSOR Arrow() {
  static HCURSOR__ arrow{kArrowId, true, {}, 0};
  return &arrow;
}

HCURSOR g_current = nullptr;
HWND g_pointerWindow = nullptr;

UINT ResourceId(LPCTSTR name) {
  std::uintptr_t value = reinterpret_cast<std::uintptr_t>(name);
  return value <= 0xFFFF ? UINT(value) : 0;  // names that are strings are not supported
}

}  // namespace

BOOL RegisterCursorResource(UINT id, const unsigned char* data, std::size_t size) {
  CursorImage image;
  if (!ReadCursorFile(data, size, &image)) return FALSE;
  std::unique_ptr<HCURSOR__>& slot = Resources()[id];
  if (!slot) slot = std::make_unique<HCURSOR__>();
  *slot = HCURSOR__{id, false, std::move(image), slot->version + 1};  // in place: handles stay valid
  return TRUE;
}

void SetPointerWindow(HWND hWnd) { g_pointerWindow = hWnd; }

void PointerLeft(HWND hWnd) {
  if (g_pointerWindow == hWnd) g_pointerWindow = nullptr;
}

HCURSOR CurrentCursor() { return g_current; }

}  // namespace platform

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName) {
  const UINT id = platform::ResourceId(lpCursorName);
  if (!hInstance) return id == platform::kArrowId ? platform::Arrow() : nullptr;  // the standard cursors
  auto it = platform::Resources().find(id);
  return it == platform::Resources().end() ? nullptr : it->second.get();
}

HCURSOR SetCursor(HCURSOR hCursor) {
  HCURSOR previous = platform::g_current;
  platform::g_current = hCursor;
  if (IsWindow(platform::g_pointerWindow)) platform::Win32Toolkit().ShowCursorOver(platform::g_pointerWindow, hCursor);
  return previous;
}
