#pragma once
// The toolkit's own dialogs keep state of theirs (a file dialog's history and last folder, the
// colour dialog's custom colours) in a settings file of the toolkit's. The program writes nothing
// but its documents and its own settings, so that state is kept from any file.

#include <QString>

namespace platform::qt {

// While it lives, the toolkit's user settings are neither read nor written: their folder points
// where no file can be made. Construct it before the dialog's first use and destroy it after the
// dialog is gone; the program's own settings folder is back afterwards. User-interface thread
// only, and nothing but the dialog may use the settings meanwhile.
class ToolkitSettingsOff {
 public:
  ToolkitSettingsOff();
  ~ToolkitSettingsOff();
  ToolkitSettingsOff(const ToolkitSettingsOff&) = delete;
  ToolkitSettingsOff& operator=(const ToolkitSettingsOff&) = delete;

 private:
  QString m_folder;
};

}  // namespace platform::qt
