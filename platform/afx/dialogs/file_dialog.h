#pragma once
// CFileDialog: the modal dialog in which the user picks a file to open or a name to save under.
// Like every modal dialog it first offers itself to the modal test seam (Kind::kOpenFile or
// kSaveFile, with the filter names as entries and the proposed name).
//
// The filter is "Name|patterns|Name|patterns||", e.g. "Life Files (*.lif)|*.lif|All Files (*.*)|*.*||";
// several patterns are separated by ';'. "*.*" stands for every file.

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/win32/messages.h"
#include "platform/win32/types.h"

class CWnd;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;  // saving over a file asks first
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;  // only an existing file can be opened

class CFileDialog {
 public:
  // lpszDefExt (without the dot) is added to a chosen name that has no extension; lpszFileName is
  // the name proposed at first.
  explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;

  // IDOK with a path chosen, or IDCANCEL.
  virtual INT_PTR DoModal();
  // The chosen path (full when the dialog gave one), after IDOK.
  CString GetPathName() const { return m_strPathName; }
  // The dialog's caption; empty takes "Open" or "Save As".
  CString m_strTitle;
  DWORD m_dwFlags;

  struct Filter {
    CString name;      // as shown, e.g. "Life Files (*.lif)"
    CString patterns;  // e.g. "*.lif"
  };

 private:
  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strFileName;
  CString m_strPathName;
  std::vector<Filter> m_filters;
};
