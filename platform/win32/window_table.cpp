// The table of windows: creation, destruction, the parent/child tree and message sending.
// Handles are serial numbers, never reused, so a stale handle finds nothing instead of a newer window.
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "platform/win32/messages.h"
#include "platform/win32/timer_table.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/window.h"
#include "platform/win32/window_record.h"
#include "platform/win32/window_styles.h"

namespace platform {
namespace {

std::mutex g_tableMutex;  // IsWindow and PostMessage may ask from any thread
std::unordered_map<HWND, std::unique_ptr<WindowRecord>> g_windows;
std::uintptr_t g_lastWindowSerial = 0;
// Counts the records taken out of the table, so that a thread's last look-up is known to be good.
std::atomic<std::uint64_t> g_removals{0};

HWND NewHandle() { return reinterpret_cast<HWND>(++g_lastWindowSerial); }

void Insert(std::unique_ptr<WindowRecord> record) {
  std::lock_guard lock(g_tableMutex);
  g_windows.emplace(record->handle, std::move(record));
}

std::unique_ptr<WindowRecord> Remove(HWND hWnd) {
  std::lock_guard lock(g_tableMutex);
  auto it = g_windows.find(hWnd);
  if (it == g_windows.end()) return nullptr;
  std::unique_ptr<WindowRecord> record = std::move(it->second);
  g_windows.erase(it);
  g_removals.fetch_add(1, std::memory_order_release);
  return record;
}

// WM_DESTROY reaches a window before its children; all of them count as being destroyed from the start.
void MarkDestroying(WindowRecord& record) {
  record.destroying = true;
  for (HWND child : record.children)
    if (WindowRecord* c = FindWindowRecord(child)) MarkDestroying(*c);
}

void SendDestroyDown(HWND hWnd) {
  SendMessage(hWnd, WM_DESTROY, 0, 0);
  WindowRecord* record = FindWindowRecord(hWnd);
  if (!record) return;
  for (HWND child : std::vector<HWND>(record->children)) SendDestroyDown(child);
}

// Frees a window whose WM_DESTROY has been sent: its children first, each with WM_NCDESTROY.
void Free(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  if (!record) return;
  for (HWND child : std::vector<HWND>(record->children)) Free(child);
  KillWindowTimers(hWnd);
  SendMessage(hWnd, WM_NCDESTROY, 0, 0);
  std::unique_ptr<WindowRecord> gone = Remove(hWnd);
  if (!gone) return;
  ReturnLentPixels(*gone);
  if (WindowRecord* parent = FindWindowRecord(gone->parent)) std::erase(parent->children, hWnd);
  // The host goes last, after its children's, so no widget outlives the one it lies in.
  gone->host.reset();
}

}  // namespace

WindowRecord* FindWindowRecord(HWND hWnd) {
  // A repaint tick looks its window up a dozen times, and a tick of many views looks each of them
  // up in turn: the windows a thread looked up last take no lock, one per slot of their serial
  // number. Any record taken out of the table forgets them all.
  struct LastFound {
    HWND handle = nullptr;
    WindowRecord* record = nullptr;
  };
  constexpr std::size_t kSlots = 256;
  struct Found {
    std::array<LastFound, kSlots> slots{};
    std::uint64_t removals = 0;
  };
  thread_local Found found;
  LastFound& slot = found.slots[reinterpret_cast<std::uintptr_t>(hWnd) % kSlots];
  if (slot.record && slot.handle == hWnd && found.removals == g_removals.load(std::memory_order_acquire))
    return slot.record;
  std::lock_guard lock(g_tableMutex);
  if (const std::uint64_t removals = g_removals.load(std::memory_order_relaxed); removals != found.removals) {
    found.slots = {};
    found.removals = removals;
  }
  auto it = g_windows.find(hWnd);
  if (it == g_windows.end()) return nullptr;
  slot = {hWnd, it->second.get()};
  return slot.record;
}

RECT ClientRectOf(const WindowRecord& record) {
  if (record.host->SizeType() == SIZE_MINIMIZED) return RECT{0, 0, 0, 0};
  SIZE size = record.host->ClientSize();
  return RECT{0, 0, size.cx, size.cy};
}

HWND CreateWindowRecord(CREATESTRUCT& cs, WNDPROC proc, void* owner, WindowHost* host) {
  std::unique_ptr<WindowHost> adopted(host);
  if (!Win32Toolkit().OnUiThread() || !proc) return nullptr;
  WindowRecord* parent = nullptr;
  if (cs.hwndParent && !(parent = FindWindowRecord(cs.hwndParent))) return nullptr;
  if ((cs.style & WS_CHILD) && !parent) return nullptr;  // a child window needs a window to live in
  if (!adopted) adopted.reset(Win32Toolkit().CreatePlainHost());

  auto record = std::make_unique<WindowRecord>();
  HWND hWnd = record->handle = NewHandle();
  record->proc = proc;
  record->owner = owner;
  record->parent = cs.hwndParent;
  record->id = parent ? UINT(reinterpret_cast<std::uintptr_t>(cs.hMenu)) : 0;
  record->style = DWORD(cs.style);
  record->host = std::move(adopted);
  record->host->Attach(hWnd, parent ? parent->host.get() : nullptr, cs);
  const SIZE client = record->host->ShowsImage() ? record->host->ClientSize() : SIZE{0, 0};
  record->shown = Bitmap(client.cx, client.cy, PixelFromColor(record->background), ShownImageMemoryOf(*record));
  if (parent) parent->children.push_back(hWnd);
  Insert(std::move(record));

  if (SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hWnd);
    return nullptr;
  }
  if (!FindWindowRecord(hWnd)) return nullptr;  // destroyed while being created
  HostResized(hWnd);
  if (cs.style & WS_VISIBLE) ShowWindow(hWnd, SW_SHOW);
  return IsWindow(hWnd) ? hWnd : nullptr;
}

void* WindowOwner(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? record->owner : nullptr;
}

std::vector<HWND> ChildWindows(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? record->children : std::vector<HWND>{};
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> result;
  std::lock_guard lock(g_tableMutex);
  for (const auto& [hWnd, record] : g_windows)
    if (!record->parent) result.push_back(hWnd);
  std::sort(result.begin(), result.end(), std::less<HWND>());  // serials grow: in the order made
  return result;
}

int LiveWindowCount() {
  std::lock_guard lock(g_tableMutex);
  return int(g_windows.size());
}

}  // namespace platform

using platform::FindWindowRecord;
using platform::WindowRecord;

BOOL IsWindow(HWND hWnd) { return FindWindowRecord(hWnd) != nullptr; }

BOOL DestroyWindow(HWND hWnd) {
  if (!platform::Win32Toolkit().OnUiThread()) return FALSE;
  WindowRecord* record = FindWindowRecord(hWnd);
  if (!record || record->destroying) return FALSE;
  platform::MarkDestroying(*record);
  record->host->Show(SW_HIDE);
  platform::SendDestroyDown(hWnd);
  platform::Free(hWnd);
  return TRUE;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  WindowRecord* record = platform::Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr;
  if (!record) return FALSE;
  BOOL wasVisible = record->host->IsVisible();
  record->host->Show(nCmdShow);
  return wasVisible;
}

BOOL IsWindowVisible(HWND hWnd) {
  WindowRecord* record = platform::Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr;
  return record && record->host->IsVisible();
}

HWND GetParent(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? record->parent : nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? int(record->id) : 0;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
  WindowRecord* record = platform::Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr;
  if (!record || !lpRect) return FALSE;
  *lpRect = platform::ClientRectOf(*record);
  return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  WindowRecord* record = platform::Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr;
  if (!record || !lpPoint) return FALSE;
  POINT origin = record->host->ClientOrigin();
  lpPoint->x += origin.x;
  lpPoint->y += origin.y;
  return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Sending runs the window's code; only the thread that owns the windows may do it.
  WindowRecord* record = platform::Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr;
  if (!record) return 0;
  return record->proc(hWnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hWnd)) return FALSE;
  platform::Win32Toolkit().PostToUiThread([=] { SendMessage(hWnd, msg, wParam, lParam); });
  return TRUE;
}
