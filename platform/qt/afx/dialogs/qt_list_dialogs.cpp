/*
 * Both choosers convert the title from UTF-8 and pass everything else to RunListChooser, differing
 * only in the label, whose '&' letter moves the focus to the list because the label is its buddy.
 */
#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/qt/afx/dialogs/qt_list_chooser.h"
#include "platform/qt/qt_backend.h"

namespace platform {

bool qt::QtDialogsBackend::RunNewTypeDialog(const CString& title, const std::vector<CString>& names, int& selected) {
  return qt::RunListChooser(QString::fromStdString(title.str()), QStringLiteral("&New"), names, selected);
}

bool qt::QtDialogsBackend::RunSelectWindowDialog(const CString& title, const std::vector<CString>& captions,
                                                 int& selected) {
  return qt::RunListChooser(QString::fromStdString(title.str()), QStringLiteral("&Select Window:"), captions, selected);
}

}  // namespace platform
