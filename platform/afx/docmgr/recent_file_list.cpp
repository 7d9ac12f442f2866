/*
 * Holds recent paths in a vector whose length is fixed at construction, and turns them into menu
 * text and stored settings. Add and Remove shift entries within that length, with empty strings
 * filling the unused end. GetMenuText relies on GetDisplayName, which shortens a long path through
 * Split and Abbreviate.
 */
#include "platform/afx/docmgr/recent_file_list.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/afx/docmgr/doc_app.h"

namespace {

CString EntryName(const CString& format, UINT number) {
  CString name;
  name.Format(format, number);
  return name;
}

// The path's root ("/" or nothing), its folders and its file's name.
struct PathParts {
  std::string root;
  std::vector<std::string> folders;
  std::string file;
};

// Repeated slashes add no empty folder: "/a/b//c.txt" gives root "/", folders "a" and "b", and
// file "c.txt".
PathParts Split(const std::string& path) {
  PathParts parts;
  std::size_t begin = 0;
  if (!path.empty() && path[0] == '/') {
    parts.root = "/";
    begin = 1;
  }
  for (std::size_t end; (end = path.find('/', begin)) != std::string::npos; begin = end + 1) {
    if (end > begin) parts.folders.push_back(path.substr(begin, end - begin));
  }
  parts.file = path.substr(begin);
  return parts;
}

// The root, "...", then as many of the last folders as fit, then the file's name; empty when
// not even the file's name fits beside the root and "...".
std::string Abbreviate(const PathParts& parts, std::size_t maxLength) {
  // Each round drops one more leading folder, so the first text that fits keeps the most. For
  // "/home/docs/work/a.txt" and a limit of 17, "/.../docs/work/a.txt" has 20 characters, then
  // "/.../work/a.txt" fits with 15.
  for (std::size_t skip = 1; skip <= parts.folders.size(); ++skip) {
    std::string text = parts.root + "...";
    for (std::size_t i = skip; i < parts.folders.size(); ++i) text += "/" + parts.folders[i];
    text += "/" + parts.file;
    if (text.size() <= maxLength) return text;
  }
  return {};
}

}  // namespace

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_arrNames(std::size_t(std::max(nSize, 0))),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen) {}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
  if (m_arrNames.empty()) return;
  const CString path(lpszPathName);
  auto found = std::find(m_arrNames.begin(), m_arrNames.end(), path);
  if (found == m_arrNames.end()) found = m_arrNames.end() - 1;  // the oldest makes room
  // Brings the found slot to the front and moves those before it back by one: adding C to A, B, C,
  // D gives C, A, B, D.
  std::rotate(m_arrNames.begin(), found, found + 1);
  m_arrNames.front() = path;
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= GetSize()) return;
  m_arrNames.erase(m_arrNames.begin() + nIndex);
  // The empty entry keeps the length, and so GetSize(), unchanged.
  m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const {
  strName.Empty();
  if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[std::size_t(nIndex)].IsEmpty()) return FALSE;
  std::string path = m_arrNames[std::size_t(nIndex)].str();
  // A negative limit cast directly would become a huge size, and nothing would be shortened.
  const std::size_t maxLength = std::size_t(std::max(m_nMaxDisplayLength, 1));

  // A file in the current folder is shown by its name alone.
  if (lpszCurDir != nullptr && nCurDir > 0) {
    std::string folder(lpszCurDir, std::size_t(nCurDir));
    // The closing slash keeps folder "/docs" from matching "/docs2/a.txt".
    if (folder.back() != '/') folder += '/';
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
        path.find('/', folder.size()) == std::string::npos)
      path = path.substr(folder.size());
  }
  if (path.size() <= maxLength) {
    strName = CString(path);
    return TRUE;
  }
  const PathParts parts = Split(path);
  std::string shown = Abbreviate(parts, maxLength);
  // Without bAtLeastName the name may stay empty although the result is TRUE.
  if (shown.empty() && bAtLeastName) shown = parts.file.substr(0, maxLength);
  strName = CString(shown);
  return TRUE;
}

CString CRecentFileList::GetMenuText(int nIndex) const {
  // With the error code a failed lookup does not throw; it gives an empty folder, and the path is
  // then shortened as a whole.
  std::error_code error;
  const std::string current = std::filesystem::current_path(error).string();
  CString name;
  if (!GetDisplayName(name, nIndex, current.c_str(), int(current.size()))) return CString();
  std::string text = "&" + std::to_string(nIndex + 1) + " ";
  for (char ch : name.str()) {
    if (ch == '&') text += '&';  // a single '&' would mark a mnemonic
    text += ch;
  }
  return CString(text);
}

void CRecentFileList::ReadList() {
  CDocApp* app = AfxGetDocApp();
  std::fill(m_arrNames.begin(), m_arrNames.end(), CString());
  if (app != nullptr) {
    // Counts the filled entries separately from the stored numbers, so a missing value leaves no
    // gap.
    std::size_t used = 0;
    for (std::size_t i = 0; i < m_arrNames.size(); ++i) {
      CString path = app->GetProfileString(m_strSectionName, EntryName(m_strEntryFormat, m_nStart + UINT(i)), "");
      if (!path.IsEmpty()) m_arrNames[used++] = path;
    }
  }
}

void CRecentFileList::WriteList() {
  CDocApp* app = AfxGetDocApp();
  if (app == nullptr) return;
  // Clears the section first, or values from a longer earlier list would remain after the new
  // ones.
  app->WriteProfileString(m_strSectionName, nullptr, nullptr);
  for (std::size_t i = 0; i < m_arrNames.size() && !m_arrNames[i].IsEmpty(); ++i)
    app->WriteProfileString(m_strSectionName, EntryName(m_strEntryFormat, m_nStart + UINT(i)), m_arrNames[i]);
}
