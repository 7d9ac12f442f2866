// Where the tests keep the settings files: Qt's settings store, pointed at a folder of the test's.
#include <QSettings>
#include <QString>

#include "support/test_backend.h"

namespace testing_support {
namespace {
QString Q(const CString& text) { return QString::fromStdString(text.str()); }
}  // namespace

void SetSettingsFolder(const CString& folder) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Q(folder));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Q(folder));
}

CString SettingsFile(const CString& organization, const CString& application) {
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Q(organization), Q(application));
  return CString(settings.fileName().toStdString());
}

}  // namespace testing_support
