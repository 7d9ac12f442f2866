// The settings store over QSettings. Each call opens the store afresh and syncs it, so the file
// on disk always holds what was written last. A value is kept as text when it is valid UTF-8 and
// as its bytes otherwise, so that a file name that is not UTF-8 comes back exactly as it went in.
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/afx/app/profile_store.h"
#include "platform/qt/qt_backend.h"

namespace {

QString Q(const CString& text) { return QString::fromStdString(text.str()); }

QVariant StoredValue(const CString& value) {
  const QByteArray bytes(value.str().data(), qsizetype(value.str().size()));
  const QString text = QString::fromUtf8(bytes);
  if (text.toUtf8() == bytes) return text;
  return bytes;
}

CString ValueRead(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) {
    const QByteArray bytes = value.toByteArray();
    return CString(std::string(bytes.constData(), std::size_t(bytes.size())));
  }
  return CString(value.toString().toStdString());
}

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
  return ValueRead(value);
}

BOOL QtAppBackend::WriteProfileValue(const ProfileLocation& where, const CString& section, const CString& entry,
                                     const CString& value) {
  auto settings = Open(where);
  settings->beginGroup(Q(section));
  settings->setValue(Q(entry), StoredValue(value));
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
