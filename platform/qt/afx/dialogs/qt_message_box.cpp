/*
 * Shows a modal message box over the active window, turning the type bits of the call into an icon
 * and a set of buttons, and the button that ends it into the platform's ID code.
 */
#include <QApplication>
#include <QMessageBox>

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/qt/qt_backend.h"

namespace platform {

int qt::QtDialogsBackend::RunMessageBox(const MessageBoxCall& call) {
  QMessageBox box(QApplication::activeWindow());
  box.setText(QString::fromUtf8(call.text.str().c_str()));
  box.setWindowTitle(QString::fromUtf8(call.caption.str().c_str()));
  switch (call.type & MB_ICONMASK) {
    case MB_ICONHAND:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONEXCLAMATION:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONASTERISK:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  switch (call.type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MB_YESNO:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MB_YESNOCANCEL:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    // Every other button set, plain MB_OK included, gets OK alone.
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  // Escape, or closing the box, counts as Cancel where there is one, as No in a Yes/No box and as
  // OK when that is the one button.
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      return IDOK;
  }
}

}  // namespace platform
