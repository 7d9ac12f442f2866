#pragma once
// Test seam for modal dialogs. Every modal dialog of the framework (a dialog from a template, the
// New chooser, the open and save dialogs, the colour dialog, the print and print-setup dialogs)
// first offers itself here; a test's handler can answer it at once, without a person.

#include <functional>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/win32/messages.h"
#include "platform/win32/types.h"

namespace platform {

struct ModalRequest {
  enum class Kind { kDialog, kNewChooser, kOpenFile, kSaveFile, kColor, kPrint, kPrintSetup, kSelectWindow };
  Kind kind = Kind::kDialog;
  UINT templateId = 0;           // kDialog: the dialog template's id
  CString title;                 // the dialog's caption
  std::vector<CString> entries;  // kNewChooser, kSelectWindow: the list; kOpenFile/kSaveFile: the filters
  int selected = -1;             // the entry selected when the dialog opens
  CString fileName;              // kSaveFile: the proposed name; kOpenFile: the starting name
  COLORREF color = 0;            // kColor: the starting colour
};

struct ModalAnswer {
  int result = IDCANCEL;  // IDOK or IDCANCEL (or a dialog's own result)
  int selected = -1;      // kNewChooser, kSelectWindow: the chosen entry
  CString path;           // kOpenFile/kSaveFile: the chosen path; kPrint/kPrintSetup: a PDF file to print to
  COLORREF color = 0;     // kColor: the chosen colour
};

// Returns true when it answered the request (filling the answer); false lets the dialog show.
using ModalHandler = std::function<bool(const ModalRequest&, ModalAnswer&)>;
void SetModalHandlerForTesting(ModalHandler handler);
// Called by each modal dialog before it shows itself: true when a test answered it.
bool AnswerModalForTesting(const ModalRequest& request, ModalAnswer& answer);

}  // namespace platform
