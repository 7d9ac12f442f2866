#pragma once
// What CDialog asks of the toolkit side: a dialog window built from a template, run modally.
// Internal to the platform's dialog files; the Qt side is platform/qt/afx/dialogs/qt_dialog.cpp.

#include "platform/afx/resources/resource_dialog.h"
#include "platform/win32/window_host.h"

namespace platform {

// A dialog window with the template's caption, its size converted from dialog units through the
// template's font, and its controls: static texts, icons and push buttons (a button sends
// WM_COMMAND with its id; Enter presses the default button, Escape sends IDCANCEL). It belongs to
// hWndOwner's top-level window and is centred over it (null: over the screen).
WindowHost* CreateDialogHost(const DialogTemplate& dialog, HWND hWndOwner);
// Shows the dialog modally and returns the result given to EndModalDialog.
int RunModalDialog(HWND hWnd);
void EndModalDialog(HWND hWnd, int nResult);

}  // namespace platform
