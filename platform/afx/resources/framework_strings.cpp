/*
 * Fetches texts by id from the resource store, plain or with an argument filled in.
 */
#include "platform/afx/resources/framework_strings.h"

#include <string>

#include "platform/afx/resources/resources.h"

BOOL AfxLoadString(UINT nID, CString& rString) {
  const std::string* text = platform::FindString(nID);
  rString = text ? CString(*text) : CString();
  return text != nullptr;
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) {
  const std::string* pattern = platform::FindString(nIDS);
  if (pattern == nullptr) {
    rString.Empty();
    return;
  }
  const std::string argument = lpsz1 ? lpsz1 : "";
  std::string result;
  for (std::size_t i = 0; i < pattern->size(); ++i) {
    // Inserted text is not scanned again, so a %1 inside lpsz1 stays literal; a % that ends the
    // pattern is copied as it is.
    if ((*pattern)[i] == '%' && i + 1 < pattern->size() && (*pattern)[i + 1] == '1') {
      result += argument;
      ++i;
    } else {
      result += (*pattern)[i];
    }
  }
  rString = CString(std::move(result));
}
