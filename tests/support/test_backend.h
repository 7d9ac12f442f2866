#pragma once
// The backend every test program installs: the Qt backend, with what tests put in place of the
// system's at the toolkit seam: timers that cannot be made, the lock keys' states, the installed
// printers, and the folder of the settings files. Each setter acts on the installed test backend.

#include <functional>
#include <optional>
#include <vector>

#include "platform/afx/core/cstring.h"

namespace testing_support {

// While set, every toolkit timer fails to start, so SetTimer fails (returns 0) as it would for a
// window that cannot get a timer.
void SetTimerFails(bool fail);

// Where the lock states come from instead of the keyboard; null brings the keyboard back.
using KeyLockSource = std::function<bool(int nVirtKey)>;
void SetKeyLockSource(KeyLockSource source);

// While a list is set it stands for the installed printers (the first is the default), each
// printing into a PDF file of its own; an empty list is a system without printers. Resetting
// (nullopt) gives back the system's printers and forgets the choice of Print Setup.
struct FakePrinter {
  CString name;     // as the command line or the print dialog names it
  CString pdfPath;  // where its jobs are written
};
void SetInstalledPrinters(std::optional<std::vector<FakePrinter>> printers);

// Keeps every settings file under folder instead of the user's config folder.
void SetSettingsFolder(const CString& folder);
// The file that holds the settings of that organisation and application.
CString SettingsFile(const CString& organization, const CString& application);

// Makes the test backend and installs it for as long as it lives (the tests' main).
class TestBackendInstallation {
 public:
  TestBackendInstallation();
  ~TestBackendInstallation();
  TestBackendInstallation(const TestBackendInstallation&) = delete;
  TestBackendInstallation& operator=(const TestBackendInstallation&) = delete;
};

}  // namespace testing_support
