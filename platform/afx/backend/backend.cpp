/*
 * Spreads the parts of one backend over the setters of the six areas, and clears them again with
 * null pointers in the reverse order.
 */
#include "platform/afx/backend/backend.h"

namespace platform {

void InstallBackend(Backend& backend) {
  SetWin32Backend(&backend.Win32());
  afx::SetAppBackend(&backend.App());
  SetFramesBackend(&backend.Frames());
  SetBarsBackend(&backend.Bars());
  SetDialogsBackend(&backend.Dialogs());
  SetPrintBackend(&backend.Print());
}

void UninstallBackend() {
  SetPrintBackend(nullptr);
  SetDialogsBackend(nullptr);
  SetBarsBackend(nullptr);
  SetFramesBackend(nullptr);
  afx::SetAppBackend(nullptr);
  SetWin32Backend(nullptr);
}

}  // namespace platform
