#pragma once
// CDocument: the data of one open document, its title, its file's path and the platform's
// modified flag. Documents are created by their templates and read and written through
// Serialize (inherited from CObject) by the framework's open and save machinery.

#include "platform/afx/cmdtarget.h"
#include "platform/afx/cstring.h"

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle);
  const CString& GetPathName() const { return m_strPathName; }
  // Records the document's file; the title becomes the file's name without its folder.
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

  virtual BOOL IsModified();
  virtual void SetModifiedFlag(BOOL bModified = TRUE);

  // Makes the document new: empties it (DeleteContents), forgets any file, clears the modified
  // flag. TRUE when it succeeded; derived documents call it first.
  virtual BOOL OnNewDocument();
  // Empties the document's data before it is reused; the base has nothing to empty.
  virtual void DeleteContents();

 protected:
  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;

  DECLARE_MESSAGE_MAP()
};
