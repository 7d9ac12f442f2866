/*
 * Asks for a path to open or save and stores it in absolute form. The constructor splits the
 * filter string once; DoModal passes the names to the test seam or the whole filters to the
 * toolkit. Either way the path then goes through the same steps for the default extension and the
 * absolute form.
 */
#include "platform/afx/dialogs/file_dialog.h"

#include <filesystem>

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/resources/framework_strings.h"

namespace {

// Cuts the string at each '|' and pairs the pieces as name and patterns. "A|*.a|B|*.b||" gives the
// pieces "A", "*.a", "B", "*.b" and "", so two filters. Text after the last '|' is dropped:
// "A|*.a" gives one piece and no filter. An empty name ends the list.
std::vector<CFileDialog::Filter> ParseFilter(LPCTSTR lpszFilter) {
  std::vector<CFileDialog::Filter> filters;
  if (lpszFilter == nullptr) return filters;
  const std::string all = lpszFilter;
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (std::size_t end; (end = all.find('|', begin)) != std::string::npos; begin = end + 1)
    parts.push_back(all.substr(begin, end - begin));
  for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
    filters.push_back({CString(parts[i]), CString(parts[i + 1])});
  return filters;
}

// Resolves against the current directory and removes "." and ".." by text alone, without following
// links. If the directory cannot be read, the path comes back unchanged.
CString Absolute(const CString& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path.str()), error);
  return error ? path : CString(full.lexically_normal().string());
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd*)
    : m_dwFlags(dwFlags),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt),
      m_strFileName(lpszFileName),
      m_filters(ParseFilter(lpszFilter)) {}

INT_PTR CFileDialog::DoModal() {
  platform::ModalRequest request;
  request.kind = m_bOpenFileDialog ? platform::ModalRequest::Kind::kOpenFile : platform::ModalRequest::Kind::kSaveFile;
  request.title = m_strTitle;
  if (request.title.IsEmpty()) AfxLoadString(m_bOpenFileDialog ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE, request.title);
  for (const Filter& filter : m_filters) request.entries.push_back(filter.name);
  request.selected = m_filters.empty() ? -1 : 0;
  request.fileName = m_strFileName;

  CString path;
  platform::ModalAnswer answer;
  if (platform::TestAnswersModal(request, answer)) {
    // OK without a path counts as a cancel, so IDOK always comes with a path.
    if (answer.result != IDOK || answer.path.IsEmpty()) return IDCANCEL;
    path = answer.path;
  } else {
    // params refers to m_filters rather than copying it, so it must not outlive this object.
    platform::FileDialogParams params{request.title, m_filters,         m_strFileName,
                                      m_strDefExt,   m_bOpenFileDialog, m_dwFlags};
    if (!platform::DialogsToolkit().RunFileDialog(params, path)) return IDCANCEL;
  }
  // A name saved without an extension gets the default one.
  const CString name = path.Mid(path.ReverseFind('/') + 1);
  // Only the part after the last '/' is searched for a dot: with "lif" as default,
  // "/tmp/v1.2/board" becomes "/tmp/v1.2/board.lif".
  if (!m_bOpenFileDialog && !m_strDefExt.IsEmpty() && name.Find('.') < 0) path += "." + m_strDefExt;
  m_strPathName = Absolute(path);
  return IDOK;
}
