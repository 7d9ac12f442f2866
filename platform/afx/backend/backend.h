#pragma once
// Everything the platform needs of a toolkit, one interface per area. A backend (the Qt one, or a
// test's decorator of it) supplies all of them; a program's main installs it before it uses the
// platform and removes it when it is done. Nothing else in the platform includes this header:
// each area reaches its own part through its accessor (Win32Toolkit(), FramesToolkit(), ...).

#include "platform/afx/app/app_backend.h"
#include "platform/afx/bars/bars_backend.h"
#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/afx/print/print_backend.h"
#include "platform/win32/win32_backend.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Win32Backend& Win32() = 0;
  virtual afx::AppBackend& App() = 0;
  virtual FramesBackend& Frames() = 0;
  virtual BarsBackend& Bars() = 0;
  virtual DialogsBackend& Dialogs() = 0;
  virtual PrintBackend& Print() = 0;
};

// Makes backend the one every area uses; it must outlive its installation.
void InstallBackend(Backend& backend);
// Removes the installed backend: any later use of the platform's toolkit side ends the program
// with a message saying so.
void UninstallBackend();

// Installs a backend for as long as it lives: the form a main uses.
class BackendInstallation {
 public:
  explicit BackendInstallation(Backend& backend) { InstallBackend(backend); }
  ~BackendInstallation() { UninstallBackend(); }
  BackendInstallation(const BackendInstallation&) = delete;
  BackendInstallation& operator=(const BackendInstallation&) = delete;
};

}  // namespace platform
