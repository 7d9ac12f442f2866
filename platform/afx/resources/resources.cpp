/*
 * Holds the program's resources in one process-wide Store of maps keyed by id, and cuts single
 * fields out of separated strings. The Register functions write entries, and most Find functions
 * return pointers into the maps; these survive the registration of other ids because map nodes do
 * not move. Nothing is locked, so registration must be finished before other threads look anything
 * up.
 */
#include "platform/afx/resources/resources.h"

#include <map>
#include <utility>

namespace platform {
namespace {

// The kind is part of the key, so a bitmap, an icon and a cursor can share one id.
struct PictureKey {
  PictureKind kind;
  UINT id;
  friend auto operator<=>(const PictureKey&, const PictureKey&) = default;
};

struct Store {
  std::map<UINT, std::string> strings;
  std::map<UINT, MenuTemplate> menus;
  std::map<UINT, AcceleratorTable> accelerators;
  std::map<UINT, ToolBarTemplate> toolbars;
  std::map<UINT, DialogTemplate> dialogs;
  std::map<UINT, VersionInfo> versions;
  std::map<PictureKey, std::span<const unsigned char>> pictures;
  std::map<UINT, std::vector<std::span<const unsigned char>>> iconSizes;
};

// Constructed on first use, so registrations from any translation unit's static objects find
// it ready whatever the order of static initialisation.
Store& TheStore() {
  static Store store;
  return store;
}

template <typename T>
const T* Find(const std::map<UINT, T>& table, UINT id) {
  auto it = table.find(id);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterStrings(std::span<const StringResource> table) {
  // A null text is stored as an empty string, since std::string must not be built from null; its
  // id is then still found.
  for (const StringResource& entry : table) RegisterString(entry.id, entry.text ? entry.text : "");
}
// Assigning through operator[] lets a later registration win, where insert would keep the earlier
// entry.
void RegisterString(UINT id, std::string text) { TheStore().strings[id] = std::move(text); }
void RegisterMenu(UINT id, MenuTemplate menu) { TheStore().menus[id] = std::move(menu); }
void RegisterAccelerators(UINT id, AcceleratorTable table) { TheStore().accelerators[id] = std::move(table); }
void RegisterToolBar(UINT id, ToolBarTemplate toolbar) { TheStore().toolbars[id] = std::move(toolbar); }
void RegisterDialog(UINT id, DialogTemplate dialog) { TheStore().dialogs[id] = std::move(dialog); }
void RegisterVersionInfo(UINT id, VersionInfo info) { TheStore().versions[id] = std::move(info); }
void RegisterPicture(PictureKind kind, UINT id, std::span<const unsigned char> fileBytes) {
  TheStore().pictures[PictureKey{kind, id}] = fileBytes;
}

void RegisterIconSizes(UINT id, std::vector<std::span<const unsigned char>> pngFiles) {
  TheStore().iconSizes[id] = std::move(pngFiles);
}

const std::string* FindString(UINT id) { return Find(TheStore().strings, id); }
const MenuTemplate* FindMenu(UINT id) { return Find(TheStore().menus, id); }
const AcceleratorTable* FindAccelerators(UINT id) { return Find(TheStore().accelerators, id); }
const ToolBarTemplate* FindToolBar(UINT id) { return Find(TheStore().toolbars, id); }
const DialogTemplate* FindDialog(UINT id) { return Find(TheStore().dialogs, id); }
const VersionInfo* detail::RegisteredVersionInfo(UINT id) { return Find(TheStore().versions, id); }
std::span<const unsigned char> FindPicture(PictureKind kind, UINT id) {
  const auto& pictures = TheStore().pictures;
  auto it = pictures.find(PictureKey{kind, id});
  return it == pictures.end() ? std::span<const unsigned char>() : it->second;
}

// The returned vector is a copy, but its spans still view the registered PNG bytes.
std::vector<std::span<const unsigned char>> FindIconSizes(UINT id) {
  const auto* sizes = Find(TheStore().iconSizes, id);
  return sizes ? *sizes : std::vector<std::span<const unsigned char>>();
}

}  // namespace platform

HINSTANCE AfxGetResourceHandle() {
  // Only the address of this variable matters: it is never null and is the same on each call.
  static char module;
  return reinterpret_cast<HINSTANCE>(&module);
}

BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep) {
  rString.Empty();
  if (lpszFullString == nullptr || iSubString < 0) return FALSE;
  std::string_view rest(lpszFullString);
  // Drops one field per round. With ',' as chSep, "a,b," has b as field 1 and an empty field 2,
  // which still gives TRUE; field 3 gives FALSE.
  for (int field = 0; field < iSubString; ++field) {
    std::size_t separator = rest.find(chSep);
    if (separator == std::string_view::npos) return FALSE;
    rest.remove_prefix(separator + 1);
  }
  // After the last field find gives npos, and substr then takes everything that is left.
  rString = CString(rest.substr(0, rest.find(chSep)));
  return TRUE;
}
