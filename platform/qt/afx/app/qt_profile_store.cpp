// The settings store over QSettings. Each call opens the store afresh and syncs it, so the file
// on disk always holds what was written last.
#include <QSettings>
#include <QString>
#include <memory>

#include "platform/afx/app/profile_store.h"
#include "platform/qt/qt_backend.h"

namespace {

QString Q(const CString& text) { return QString::fromStdString(text.str()); }

std::unique_ptr<QSettings> Open(const afx::ProfileLocation& where) {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Q(where.organization),
                                     Q(where.application));
}

BOOL Synced(QSettings& settings) {
  settings.sync();
  return settings.status() == QSettings::NoError ? TRUE : FALSE;
}

}  // namespace

namespace platform::qt {

using afx::ProfileLocation;

std::optional<CString> QtAppBackend::ReadProfileValue(const ProfileLocation& where, const CString& section,
                                                      const CString& entry) {
  auto settings = Open(where);
  settings->beginGroup(Q(section));
  QVariant value = settings->value(Q(entry));
  if (!value.isValid()) return std::nullopt;
  return CString(value.toString().toStdString());
}

BOOL QtAppBackend::WriteProfileValue(const ProfileLocation& where, const CString& section, const CString& entry,
                                     const CString& value) {
  auto settings = Open(where);
  settings->beginGroup(Q(section));
  settings->setValue(Q(entry), Q(value));
  settings->endGroup();
  return Synced(*settings);
}

BOOL QtAppBackend::RemoveProfileValue(const ProfileLocation& where, const CString& section, const CString& entry) {
  auto settings = Open(where);
  settings->beginGroup(Q(section));
  settings->remove(Q(entry));
  settings->endGroup();
  return Synced(*settings);
}

BOOL QtAppBackend::RemoveProfileSection(const ProfileLocation& where, const CString& section) {
  auto settings = Open(where);
  settings->remove(Q(section));
  return Synced(*settings);
}

}  // namespace platform::qt
