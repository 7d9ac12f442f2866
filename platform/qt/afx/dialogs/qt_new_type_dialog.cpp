/*
 * Lets the user pick one name from a list in a modal dialog; selected is both the row marked at
 * the start and the index handed back, and it changes on acceptance only.
 */
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/afx/dialogs/common_dialog_host.h"

namespace platform {

bool RunNewTypeDialog(const CString& title, const std::vector<CString>& names, int& selected) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(title.str()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("&New"), &dialog);
  auto* list = new QListWidget(&dialog);
  label->setBuddy(list);
  // Rows must keep the order of names, because the row number is returned as an index into it.
  list->setSortingEnabled(false);
  for (const CString& name : names) list->addItem(QString::fromStdString(name.str()));
  if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  // OK without a current row, as with an empty list, counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return false;
  selected = list->currentRow();
  return true;
}

}  // namespace platform
