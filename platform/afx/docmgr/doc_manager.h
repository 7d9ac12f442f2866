#pragma once
// CDocManager: the application's document templates and what works across them: File New (with
// the type chooser when there are several templates), File Open (the open dialog, then the
// template the file suits), the file dialogs' filters, and saving or closing every document.

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/core/object.h"
#include "platform/afx/core/position.h"

class CDocTemplate;
class CDocument;

class CDocManager : public CObject {
 public:
  CDocManager();
  // Deletes the templates.
  ~CDocManager() override;

  // Takes ownership of the template and reads its document string; templates keep the order in
  // which they were added.
  virtual void AddDocTemplate(CDocTemplate* pTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
  // Open documents of all templates together.
  int GetOpenDocumentCount() const;

  // Runs the open (bOpenFileDialog) or save dialog. Its filters: pTemplate's alone when given,
  // else every template's in registration order; then all files. fileName is the proposed name on
  // entry and the chosen full path on IDOK. FALSE when the user cancelled.
  virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                CDocTemplate* pTemplate);
  // Opens a file: a file already open is not read again, its first frame is activated and its
  // document returned; otherwise the template whose extension the file has, else the first
  // template, reads it. Null when it failed (the failure has been shown).
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);

  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);

  // File New: one template makes a new document at once; with several, the "New" chooser lists
  // their file-new names in registration order, the first selected, and OK makes a document of
  // the chosen type. Cancel does nothing.
  virtual void OnFileNew();
  // File Open: the open dialog, then OpenDocumentFile with the chosen path.
  virtual void OnFileOpen();

 protected:
  std::vector<CDocTemplate*> m_templateList;
};
