// Menus 128 and 129, one and the same menu: the main frame shows 128 while no document is
// active and each document window brings its type's. The program's own commands are on the
// toolbar only, so none of them is here.

#include "platform/afx/resources/resources.h"
#include "platform/win32/messages.h"
#include "res/resource.h"

namespace {

using platform::MenuItem;

// Returns a new template on each call, so the two registrations below start from equal but
// separate values, and an edit here reaches both document types at once.
platform::MenuTemplate DocumentMenu() {
  // In a label, & marks the letter that picks the item from the keyboard, and \t sets off the
  // shortcut shown beside it: "&New\tCtrl+N" is picked with N and shows Ctrl+N. The shortcut is
  // text only; the key itself works through the accelerator table. Within each popup, and along
  // the menu bar, no marked letter occurs twice. That is why Edit has "Cu&t" beside "&Copy", and
  // File marks P, v and r in its three print items. A new item needs a letter still free in its
  // popup.
  return {{
      MenuItem::Popup("&File",
                      {
                          MenuItem::Command("&New\tCtrl+N", ID_FILE_NEW),
                          MenuItem::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
                          MenuItem::Command("&Close", ID_FILE_CLOSE),
                          MenuItem::Command("&Save\tCtrl+S", ID_FILE_SAVE),
                          MenuItem::Command("Save &As...", ID_FILE_SAVE_AS),
                          MenuItem::Separator(),
                          MenuItem::Command("&Print...\tCtrl+P", ID_FILE_PRINT),
                          MenuItem::Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
                          MenuItem::Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
                          MenuItem::Separator(),
                          // The framework replaces this placeholder with the recent-file list.
                          MenuItem::Command("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED),
                          MenuItem::Separator(),
                          MenuItem::Command("E&xit", ID_APP_EXIT),
                      }),
      MenuItem::Popup("&Edit",
                      {
                          MenuItem::Command("&Undo\tCtrl+Z", ID_EDIT_UNDO),
                          MenuItem::Separator(),
                          MenuItem::Command("Cu&t\tCtrl+X", ID_EDIT_CUT),
                          MenuItem::Command("&Copy\tCtrl+C", ID_EDIT_COPY),
                          MenuItem::Command("&Paste\tCtrl+V", ID_EDIT_PASTE),
                      }),
      MenuItem::Popup("&View",
                      {
                          MenuItem::Command("&Toolbar", ID_VIEW_TOOLBAR),
                          MenuItem::Command("&Status Bar", ID_VIEW_STATUS_BAR),
                      }),
      MenuItem::Popup("&Window",
                      {
                          MenuItem::Command("&New Window", ID_WINDOW_NEW),
                          MenuItem::Command("&Cascade", ID_WINDOW_CASCADE),
                          MenuItem::Command("&Tile", ID_WINDOW_TILE_HORZ),
                          MenuItem::Command("&Arrange Icons", ID_WINDOW_ARRANGE),
                      }),
      MenuItem::Popup("&Help",
                      {
                          MenuItem::Command("&About Kestrune...", ID_APP_ABOUT),
                      }),
  }};
}

// Both ids need a registration of their own, since each document type looks up its menu by its own
// id. As the command ids are the same in both, a command reaches its handlers alike whichever menu
// is showing.
const platform::ResourceRegistration registration([] {
  platform::RegisterMenu(IDR_LIFETYPE, DocumentMenu());
  platform::RegisterMenu(IDR_SORTTYPE, DocumentMenu());
});

}  // namespace
