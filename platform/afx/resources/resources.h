#pragma once
// The resource store: the program's resources, registered by id at start-up and looked up by
// the framework (document strings, menus, accelerators, toolbar, dialogs, pictures).
//
// The program registers its tables from static ResourceRegistration objects, so everything is
// in place before main runs; the store copies tables and keeps only a view of picture bytes,
// which must be static data. Registering an id again replaces the earlier entry. Registration
// happens before any thread starts; lookups afterwards only read.

#include <span>
#include <string>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/afx/resources/resource_accel.h"
#include "platform/afx/resources/resource_dialog.h"
#include "platform/afx/resources/resource_menu.h"
#include "platform/afx/resources/resource_toolbar.h"
#include "platform/afx/resources/resource_version.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/win32/types.h"

namespace platform {

struct StringResource {
  UINT id;
  const char* text;
};

// The kinds of picture resources, each kept as the bytes of its file format (BMP, ICO, CUR).
enum class PictureKind { Bitmap, Icon, Cursor };

void RegisterStrings(std::span<const StringResource> table);
void RegisterString(UINT id, std::string text);
void RegisterMenu(UINT id, MenuTemplate menu);
void RegisterAccelerators(UINT id, AcceleratorTable table);
void RegisterToolBar(UINT id, ToolBarTemplate toolbar);
void RegisterDialog(UINT id, DialogTemplate dialog);
void RegisterVersionInfo(UINT id, VersionInfo info);
void RegisterPicture(PictureKind kind, UINT id, std::span<const unsigned char> fileBytes);
// Renderings of icon id in more sizes, as PNG files with an alpha channel, for where the window
// system shows a window's icon (title bars, task switchers, at any scale). The icon itself, which
// dialogs show, stays the picture registered above.
void RegisterIconSizes(UINT id, std::vector<std::span<const unsigned char>> pngFiles);

// Lookups give null (or empty bytes) for an id that was never registered. The results stay
// valid until the same id is registered again.
const std::string* FindString(UINT id);
const MenuTemplate* FindMenu(UINT id);
const AcceleratorTable* FindAccelerators(UINT id);
const ToolBarTemplate* FindToolBar(UINT id);
const DialogTemplate* FindDialog(UINT id);
std::span<const unsigned char> FindPicture(PictureKind kind, UINT id);
std::vector<std::span<const unsigned char>> FindIconSizes(UINT id);

namespace detail {
// The version block registered under id, or null. It describes the program to the outside: only
// the answer to --version (start_options.h) and the tests' seam (resources_testing.h) read it.
const VersionInfo* RegisteredVersionInfo(UINT id);
}  // namespace detail

// Runs a registration function during static initialisation: define one at namespace scope.
struct ResourceRegistration {
  explicit ResourceRegistration(void (*registerAll)()) { registerAll(); }
};

}  // namespace platform

// The module that holds the program's resources; there is only one, so this is a fixed handle
// that LoadCursor and the like accept.
HINSTANCE AfxGetResourceHandle();

// Field iSubString of a string whose fields are separated by chSep (document strings, prompts
// and tooltips). FALSE, with rString empty, when the string has fewer fields.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');
