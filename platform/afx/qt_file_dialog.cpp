#include "platform/afx/qt_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace platform::qt {
namespace {

QString Q(const CString& text) { return QString::fromStdString(text.str()); }

// Qt takes a filter's patterns from the parentheses at its end. "*.*" means every file on the
// platform the program comes from, but only names with a dot here, so it becomes "*".
QString NameFilter(const CFileDialog::Filter& filter) {
  QString patterns = Q(filter.patterns).replace(';', ' ');
  if (patterns == "*.*") patterns = "*";
  QString name = Q(filter.name);
  int open = name.lastIndexOf('(');
  if (open > 0 && name.endsWith(')')) name = name.left(open).trimmed();
  return name + " (" + patterns + ")";
}

}  // namespace

bool RunFileDialog(const FileDialogSpec& spec, CString& path) {
  QFileDialog dialog(QApplication::activeWindow(), Q(spec.title));
  dialog.setAcceptMode(spec.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(spec.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!spec.bOpen && !(spec.dwFlags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const CFileDialog::Filter& filter : spec.filters) filters << NameFilter(filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
  }
  if (!spec.defaultExt.IsEmpty()) dialog.setDefaultSuffix(Q(spec.defaultExt));
  if (!spec.fileName.IsEmpty()) dialog.selectFile(Q(spec.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = CString(dialog.selectedFiles().front().toStdString());
  return true;
}

}  // namespace platform::qt
