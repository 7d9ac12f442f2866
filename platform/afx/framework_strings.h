#pragma once
// The lookup of the texts the framework shows, by string id. Texts come from the program's string
// table (the resource store, with the standard ids of standard_strings.h); the few texts that
// belong to the framework itself rather than to the program's table have their own text here,
// used when the table has none.

#include "platform/afx/cstring.h"
#include "platform/afx/standard_strings.h"
#include "platform/win32/types.h"

// Texts of the framework itself.
constexpr UINT AFX_IDS_UNTITLED = 0xF003;         // "Untitled": title base of a template without a name
constexpr UINT AFX_IDS_NEWTYPE_CAPTION = 0xF004;  // "New": caption of the document-type chooser
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF104;      // "Save changes to %1?"

// The text of string nID: the string table's entry, else the framework's own text for one of its
// ids above. FALSE (and rString empty) when there is none.
BOOL AfxLoadString(UINT nID, CString& rString);
// Shows string nIDPrompt in the application's message box.
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = UINT(-1));

namespace afx {
// String nIDS (looked up as AfxLoadString does) with every "%1" replaced by lpsz1.
CString FormatString1(UINT nIDS, LPCTSTR lpsz1);
}  // namespace afx
