#pragma once
// The recent-file list: the files most recently opened or saved, newest first. The application
// keeps it in its settings (section and value names given at construction) and the File menu
// shows it, each entry under its command ID_FILE_MRU_FILE1 + index.
//
// Frames read the entries with GetMenuText (or GetDisplayName) when they bring their menus up to date.

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/win32/types.h"

// Longest text of an entry in the menu.
constexpr int AFX_ABBREV_FILENAME_LEN = 30;

class CRecentFileList {
 public:
  // nSize entries at most. The settings values are lpszEntryFormat with the entry's number
  // (nStart + index), e.g. "File%d" from 1, in section lpszSection.
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                  int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
  virtual ~CRecentFileList() = default;

  // The most entries the list holds.
  int GetSize() const { return int(m_arrNames.size()); }
  // The path of entry nIndex, empty when the entry is unused (the used entries come first).
  const CString& operator[](int nIndex) const { return m_arrNames[std::size_t(nIndex)]; }

  // Puts the path first; a path already listed moves up, and when the list is full the oldest
  // entry drops off.
  virtual void Add(LPCTSTR lpszPathName);
  // Removes entry nIndex; the later ones move up.
  virtual void Remove(int nIndex);

  // Entry nIndex as the menu shows it, at most nMaxDispLen characters: the path, just the file's
  // name for a file in lpszCurDir (the first nCurDir characters of it), or, when that is too long,
  // the path's root and "..." for the folders that do not fit (only the file's name, itself cut
  // to fit, when even that is too long and bAtLeastName). FALSE for an unused entry.
  virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                              BOOL bAtLeastName = TRUE) const;
  // The menu item's text of entry nIndex: "&1 " and the display name (with '&' doubled), the file
  // being shortened against the current folder. Empty for an unused entry.
  CString GetMenuText(int nIndex) const;

  // Reads the list from the application's settings / writes it there, replacing the section.
  virtual void ReadList();
  virtual void WriteList();

 protected:
  std::vector<CString> m_arrNames;
  CString m_strSectionName;
  CString m_strEntryFormat;
  UINT m_nStart;
  int m_nMaxDisplayLength;
};
