/*
 * Looks up a text by string id, first in the program's string table and then among a few built-in
 * ones, so an entry in the table overrides the built-in text. The message box and the formatter
 * ignore the lookup's result and go on with the empty string a failed lookup leaves.
 */
#include "platform/afx/framework_strings.h"

#include <string>

#include "platform/afx/message_box.h"
#include "platform/afx/resources.h"

namespace {

const char* FrameworkText(UINT nID) {
  switch (nID) {
    case AFX_IDS_UNTITLED: return "Untitled";
    case AFX_IDS_NEWTYPE_CAPTION: return "New";
    case AFX_IDP_ASK_TO_SAVE: return "Save changes to %1?";
    default: return nullptr;
  }
}

}  // namespace

BOOL AfxLoadString(UINT nID, CString& rString) {
  if (const std::string* text = platform::FindString(nID)) {
    rString = CString(*text);
    return TRUE;
  }
  const char* own = FrameworkText(nID);
  rString = own ? own : "";
  return own != nullptr;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  AfxLoadString(nIDPrompt, text);
  return AfxMessageBox(text, nType, nIDHelp);
}

namespace afx {

CString FormatString1(UINT nIDS, LPCTSTR lpsz1) {
  CString pattern;
  AfxLoadString(nIDS, pattern);
  const std::string& in = pattern.str();
  const std::string with = lpsz1 ? lpsz1 : "";
  std::string out;
  // A single pass, so a "%1" inside the inserted text is not replaced again: "Save changes to %1?"
  // with "a%1" gives "Save changes to a%1?".
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == '1') {
      out += with;
      ++i;
    } else {
      out += in[i];
    }
  }
  return CString(std::move(out));
}

}  // namespace afx
