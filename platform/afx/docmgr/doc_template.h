#pragma once
// Document templates: one per kind of document. A template binds a resource id (its document
// string, menu, accelerators and icon) to the three classes that make up a document of its kind,
// and makes new documents and the frames that show them.
//
// The document string (the string with the template's id) holds seven fields separated by '\n':
// window title, document name (base of the titles of new documents: Life1, Life2, ...), the name
// offered by File New, the open and save dialogs' filter name and extension, and the two
// file-type registration names, which nothing here uses.
//
// Ownership: the application's document manager owns its templates (AddDocTemplate) and deletes
// them at exit; a template lists its open documents, which delete themselves when their last view
// goes. All of this belongs to the user-interface thread.

#include <vector>

#include "platform/afx/core/cmdtarget.h"
#include "platform/afx/core/cstring.h"
#include "platform/afx/core/position.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
 public:
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };
  // How well a file suits a template, best last.
  enum Confidence {
    noAttempt,
    maybeAttemptForeign,
    maybeAttemptNative,
    yesAttemptForeign,  // any file: the template can try it
    yesAttemptNative,   // the file has the template's extension
    yesAlreadyOpen,     // the file is open in one of the template's documents
  };

  // Documents still open are detached (they no longer name a template).
  ~CDocTemplate() override;

  // Reads the document string from the string table unless it is set already.
  virtual void LoadTemplate();
  // Field index of the document string; FALSE (rString empty) when the field is missing or empty.
  virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
  UINT GetResourceID() const { return m_nIDResource; }

  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& rPosition) const = 0;
  // Adds a document to the template's list and makes the template its own.
  virtual void AddDocument(CDocument* pDoc);
  // Takes the document off the list (the document's destructor does this).
  virtual void RemoveDocument(CDocument* pDoc);

  // yesAlreadyOpen (with rpDocMatch the document) when a document of this template has the file
  // (a full path) open; yesAttemptNative when the file has the template's extension (any case);
  // yesAttemptForeign otherwise.
  virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
  // A new document of the template's class, on the template's list; null when it cannot be made.
  virtual CDocument* CreateNewDocument();
  // A new frame of the template's class showing pDoc in a new view of the template's view class,
  // loaded from the template's resource id; pOther is a frame of the same document it is made
  // beside (New Window), or null. Null when the frame or the view cannot be made.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  // The frame's first update: its views get OnInitialUpdate, and with bMakeVisible it is shown and
  // activated.
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

  // SaveModified of every document; FALSE as soon as one refuses.
  virtual BOOL SaveAllModified();
  // Closes every document of the template.
  virtual void CloseAllDocuments(BOOL bEndSession);

  // With a path: a new document read from the file, in a new frame. Without (null): a new empty
  // document titled by SetDefaultTitle. A failure is shown (the open error, or "Failed to create
  // empty document.") and leaves no document or frame behind; null then.
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
  // Gives a new document its title.
  virtual void SetDefaultTitle(CDocument* pDocument) = 0;

 protected:
  CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
               const CRuntimeClass* pViewClass);

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;  // the document string; LoadTemplate fills it when empty
};

// A template whose documents each have frames of their own inside the main frame.
class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)
 public:
  CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                    const CRuntimeClass* pViewClass);
  ~CMultiDocTemplate() override;

  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& rPosition) const override;
  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;
  CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
  // The document name followed by the count of new documents made so far plus one (Life1,
  // Life2, ...); "Untitled" stands in for a missing name.
  void SetDefaultTitle(CDocument* pDocument) override;

  // New documents made so far; it rises only when one was made, and numbers are never reused.
  UINT m_nUntitledCount = 0;

 protected:
  // A new document of the template's class in a new frame of its own, not yet updated nor shown:
  // the frame, with pDocument the document. On a failure "Failed to create empty document." has
  // been shown, nothing is left behind, and both are null.
  CFrameWnd* CreateDocumentInFrame(CDocument*& pDocument);
  // Undoes a making that failed after the frame existed.
  void DestroyFrameAndDocument(CFrameWnd* pFrame, CDocument* pDocument);

  std::vector<CDocument*> m_docList;
};
