/*
 * Builds the dialog on the stack, runs it modally and hands the list's current row back as an
 * index into the entries, which holds because rows are added in order and never sorted.
 */
#include "platform/qt/afx/dialogs/qt_list_chooser.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace platform::qt {

bool RunListChooser(const QString& title, const QString& label, const std::vector<CString>& entries, int& selected) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* caption = new QLabel(label, &dialog);
  auto* list = new QListWidget(&dialog);
  caption->setBuddy(list);
  list->setSortingEnabled(false);
  for (const CString& entry : entries) list->addItem(QString::fromStdString(entry.str()));
  // An index out of range, such as -1, preselects nothing here.
  if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(caption);
  layout->addWidget(list);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  // OK without a current row, as with an empty list, counts as Cancel and leaves `selected`
  // untouched.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return false;
  selected = list->currentRow();
  return true;
}

}  // namespace platform::qt
