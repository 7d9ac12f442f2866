#pragma once
// CKestruneDocTemplate: the template of each of the program's two document types. Beside what every
// multiple-document template does, it shows the main frame's five calculation buttons when the
// application's first document comes into being and hides them when its last one goes, whichever
// template the documents belong to. With no main frame nothing is shown or hidden. It also makes
// the documents of opened Life patterns.

#include "platform/afx/docmgr/doc_template.h"

class CKestruneDocTemplate : public CMultiDocTemplate {
  DECLARE_DYNAMIC(CKestruneDocTemplate)
 public:
  using CMultiDocTemplate::CMultiDocTemplate;

  // A document made by the template, right after its construction.
  void AddDocument(CDocument* pDoc) override;
  // A document going (its destructor calls this).
  void RemoveDocument(CDocument* pDoc) override;

  // A new document, as File New makes one, whose board is cells (kCellCount bytes) and whose title
  // is title; it has no path, so that saving it asks where. Null when it could not be made (the
  // failure has been shown).
  CDocument* OpenNewDocumentWithBoard(const BYTE* cells, const CString& title);
};
