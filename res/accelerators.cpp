// Accelerator table 128, the main frame's; the Life type uses the same table and the Sort
// type, having none of its own, falls back on it.

#include "platform/afx/resources/resources.h"
#include "platform/win32/messages.h"
#include "res/resource.h"

namespace {

// With FVIRTKEY the key is a virtual-key code, not a character. Letter keys have the codes of the
// capital letters, so the table must say 'N'; a small 'n' is 0x6E, the code of the numeric pad's
// decimal key.
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kShift = FVIRTKEY | FSHIFT;
constexpr BYTE kAlt = FVIRTKEY | FALT;

// Undo, cut, copy and paste each have two entries, a Ctrl+letter and an older combination with
// Backspace, Delete or Insert; both send the same command id, so a handler cannot tell which was
// pressed. The two F6 entries differ only in FSHIFT, which decides between next and previous pane.
// The shortcuts named in the menu texts are plain labels, so a key changed here has to be changed
// in res/menus.cpp too.
const platform::ResourceRegistration registration([] {
  platform::RegisterAccelerators(IDR_LIFETYPE, {
                                                   {kCtrl, 'N', ID_FILE_NEW},
                                                   {kCtrl, 'O', ID_FILE_OPEN},
                                                   {kCtrl, 'S', ID_FILE_SAVE},
                                                   {kCtrl, 'P', ID_FILE_PRINT},
                                                   {kCtrl, 'Z', ID_EDIT_UNDO},
                                                   {kCtrl, 'X', ID_EDIT_CUT},
                                                   {kCtrl, 'C', ID_EDIT_COPY},
                                                   {kCtrl, 'V', ID_EDIT_PASTE},
                                                   {kAlt, VK_BACK, ID_EDIT_UNDO},
                                                   {kShift, VK_DELETE, ID_EDIT_CUT},
                                                   {kCtrl, VK_INSERT, ID_EDIT_COPY},
                                                   {kShift, VK_INSERT, ID_EDIT_PASTE},
                                                   {FVIRTKEY, VK_F6, ID_NEXT_PANE},
                                                   {kShift, VK_F6, ID_PREV_PANE},
                                               });
});

}  // namespace
