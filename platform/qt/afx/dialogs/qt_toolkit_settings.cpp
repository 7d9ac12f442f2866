#include "platform/qt/afx/dialogs/qt_toolkit_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace platform::qt {
namespace {

// The toolkit's dialogs open their settings by organisation alone, in the native format.
const QString kToolkitOrganization = QStringLiteral("QtProject");
// A file, so that no folder and no file can be made under it, not even by root.
const QString kNowhere = QStringLiteral("/dev/null");

}  // namespace

ToolkitSettingsOff::ToolkitSettingsOff()
    : m_folder(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, kToolkitOrganization).fileName())
                   .absolutePath()) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kNowhere);
}

ToolkitSettingsOff::~ToolkitSettingsOff() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder);
}

}  // namespace platform::qt
