#pragma once
// What the dialogs need of a toolkit: dialog windows built from templates and run modally, message
// boxes and the common dialogs. Each common dialog is shown modally and reports what the user
// chose; tests answer them earlier, through the modal and message-box seams, so they run only when
// a person is there to answer. The portable code reaches it only through DialogsToolkit().

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/resources/resource_dialog.h"
#include "platform/win32/types.h"
#include "platform/win32/window_host.h"

namespace platform {

class DialogsBackend {
 public:
  virtual ~DialogsBackend() = default;

  // A dialog window with the template's caption, its size converted from dialog units through the
  // template's font, and its controls: static texts, icons and push buttons (a button sends
  // WM_COMMAND with its id; Enter presses the default button, Escape sends IDCANCEL). It belongs
  // to hWndOwner's top-level window and is centred over it (null: over the screen).
  virtual WindowHost* CreateDialogHost(const DialogTemplate& dialog, HWND hWndOwner) = 0;
  // Shows the dialog modally and returns the result given to EndModalDialog.
  virtual int RunModalDialog(HWND hWnd) = 0;
  virtual void EndModalDialog(HWND hWnd, int nResult) = 0;

  // The pressed button: IDOK, IDCANCEL, IDYES or IDNO.
  virtual int RunMessageBox(const MessageBoxCall& call) = 0;
  // Runs the colour chooser from start with the sixteen custom colours (updated from the dialog
  // when it closes). true with the chosen colour, false when the user cancelled.
  virtual bool RunColorDialog(COLORREF start, COLORREF* customColors, COLORREF& chosen) = 0;
  // true with the chosen path, false when the user cancelled.
  virtual bool RunFileDialog(const FileDialogParams& params, CString& path) = 0;
  // Lists the names in their order (unsorted) with entry `selected` selected; true with the
  // chosen entry in `selected` on OK, false on Cancel.
  virtual bool RunNewTypeDialog(const CString& title, const std::vector<CString>& names, int& selected) = 0;
  // Likewise for the Select Window dialog's list of window captions.
  virtual bool RunSelectWindowDialog(const CString& title, const std::vector<CString>& captions, int& selected) = 0;
};

// The installed backend's dialogs; ends the program with a message when none is installed.
DialogsBackend& DialogsToolkit();
void SetDialogsBackend(DialogsBackend* backend);

}  // namespace platform
