// QColorDialog shows its custom colours expanded always, and its sixteen custom colours are
// shared by the whole process, as the framework's are; they are synchronised both ways.
#include <QApplication>
#include <QColorDialog>
#include <algorithm>

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/qt/afx/dialogs/qt_toolkit_settings.h"
#include "platform/qt/qt_backend.h"

namespace platform {
namespace {
QColor ToQColor(COLORREF c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
COLORREF FromQColor(const QColor& c) { return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16; }
}  // namespace

bool qt::QtDialogsBackend::RunColorDialog(COLORREF start, COLORREF* customColors, COLORREF& chosen) {
  // From before the custom colours' first use (which reads them from the toolkit's settings) to
  // after the dialog's end (which writes them there).
  qt::ToolkitSettingsOff settingsOff;
  const int count = std::min(QColorDialog::customCount(), 16);
  for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
  QColorDialog dialog(ToQColor(start), QApplication::activeWindow());
  const bool accepted = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < count; ++i) customColors[i] = FromQColor(QColorDialog::customColor(i));
  if (accepted) chosen = FromQColor(dialog.selectedColor());
  return accepted;
}

}  // namespace platform
