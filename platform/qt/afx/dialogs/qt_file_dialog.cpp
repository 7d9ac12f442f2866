#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/qt/afx/dialogs/qt_toolkit_settings.h"
#include "platform/qt/qt_backend.h"

namespace platform {
namespace {

QString Q(const CString& text) { return QString::fromStdString(text.str()); }

// Qt takes a filter's patterns from the parentheses at its end. "*.*" means every file on the
// platform the program comes from, but only names with a dot here, so it becomes "*".
QString NameFilter(const CFileDialog::Filter& filter) {
  QString patterns = Q(filter.patterns).replace(';', ' ');
  if (patterns == "*.*") patterns = "*";
  QString name = Q(filter.name);
  const qsizetype open = name.lastIndexOf('(');
  if (open > 0 && name.endsWith(')')) name = name.left(open).trimmed();
  return name + " (" + patterns + ")";
}

}  // namespace

bool qt::QtDialogsBackend::RunFileDialog(const FileDialogParams& params, CString& path) {
  // Outlives the dialog, which writes its history and folder when destroyed.
  qt::ToolkitSettingsOff settingsOff;
  QFileDialog dialog(QApplication::activeWindow(), Q(params.title));
  dialog.setAcceptMode(params.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(params.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!params.bOpen && !(params.dwFlags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const CFileDialog::Filter& filter : params.filters) filters << NameFilter(filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
  }
  if (!params.defaultExt.IsEmpty()) dialog.setDefaultSuffix(Q(params.defaultExt));
  if (!params.fileName.IsEmpty()) dialog.selectFile(Q(params.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().front();
  // The dialog knows names only as text, so a proposed name that is not valid UTF-8 comes back with
  // replacement characters; taken as proposed, it is the proposal's own bytes, so that Save As
  // over the file a document came from writes that file and no second one.
  const bool proposalTaken = params.fileName.str().starts_with('/') && chosen == QDir::cleanPath(Q(params.fileName));
  path = proposalTaken ? params.fileName : CString(chosen.toStdString());
  return true;
}

}  // namespace platform
