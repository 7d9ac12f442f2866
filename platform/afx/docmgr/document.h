#pragma once
// CDocument: the data of one open document, its title, its file's path, the platform's modified
// flag and the views that show it.
//
// Lifetime: a document is made by its template (CDocTemplate::OpenDocumentFile), belongs to that
// template's list from then on, and lives while a view shows it: with m_bAutoDelete (the default)
// the going of its last view closes and deletes it. It is read and written through Serialize
// (inherited from CObject) by OnOpenDocument and OnSaveDocument, which report their own failures.

#include <vector>

#include "platform/afx/core/cmdtarget.h"
#include "platform/afx/core/cstring.h"
#include "platform/afx/core/position.h"

class CDocTemplate;
class CException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument();
  // Leaves its template's list. The views must be gone already (OnCloseDocument sees to that).
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  // Sets the title and has the frames that show the document update their captions.
  virtual void SetTitle(LPCTSTR lpszTitle);
  const CString& GetPathName() const { return m_strPathName; }
  // Records the document's file; the title becomes the file's name without its folder. With
  // bAddToMRU the path goes to the top of the application's recent-file list.
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
  // The template that made the document, or null for one made outside a template.
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified();
  virtual void SetModifiedFlag(BOOL bModified = TRUE);

  // Views. AddView attaches the view to this document (its GetDocument answers this document);
  // RemoveView detaches it. Both then call OnChangedViewList.
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& rPosition) const;
  // After a view came or went: with no view left an auto-deleting document closes itself
  // (OnCloseDocument); otherwise its frames are numbered anew.
  virtual void OnChangedViewList();
  // Numbers the frames of the document's visible views (m_nWindow 1, 2, … when there are several,
  // 0 when there is one) and has each of them update its caption.
  virtual void UpdateFrameCounts();

  // TRUE when pFrame may close: it is not the last frame showing the document, or SaveModified
  // agrees to closing the document.
  virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
  // TRUE when the document may be closed: it is unmodified (nothing is asked), or the user chose
  // to save it (and it was saved) or not to. FALSE when the user cancelled or the save failed.
  virtual BOOL SaveModified();
  // Called before a frame of the document is closed; does nothing here.
  virtual void PreCloseFrame(CFrameWnd* pFrame);
  // Destroys the frames of all views, empties the document and, with m_bAutoDelete, deletes it.
  virtual void OnCloseDocument();

  // Makes the document new: empties it (DeleteContents), forgets any file, clears the modified
  // flag. TRUE when it succeeded; derived documents call it first.
  virtual BOOL OnNewDocument();
  // Reads the file into the document through Serialize. An empty file reads nothing and keeps the
  // contents the document was made with; a longer one is read only as far as Serialize reads.
  // A failure is shown (ReportSaveLoadException) and answers FALSE. Title and path are the
  // caller's to set.
  virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
  // Writes the document to the file through Serialize. The new content replaces the old file only
  // once it is complete: a failure is shown, answers FALSE and leaves any previous file intact.
  virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
  // Empties the document's data before it is reused or closed; the base has nothing to empty.
  virtual void DeleteContents();
  // Shows why an open (bSaving FALSE) or a save failed, with an exclamation icon and OK: the
  // archive's end-of-file error as "Unexpected file format.", a file error as its own message with
  // the file's name for %1, anything without a message of its own as string nIDPDefault. e may be
  // null (no exception: the default text).
  virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
  // Saves to lpszPathName, or, when it is null, to a path the user gives in the Save As dialog
  // (which proposes the title plus the template's extension). With bReplace the document takes
  // the new path and title. FALSE when the user cancelled or the save failed.
  virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
  // Save: to the document's own file, or through Save As when it has none.
  virtual BOOL DoFileSave();

  // Whether the going of the last view deletes the document.
  BOOL m_bAutoDelete = TRUE;

 protected:
  // ID_FILE_SAVE, ID_FILE_SAVE_AS and ID_FILE_CLOSE, in CDocument's map.
  void OnFileSave();
  void OnFileSaveAs();
  void OnFileClose();

  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;
  std::vector<CView*> m_viewList;

  friend class CDocTemplate;

  DECLARE_MESSAGE_MAP()
};
