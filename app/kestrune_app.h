#pragma once
// CKestruneApp: the application. It registers the Sort and Life document types (one document,
// frame and view class for both), makes the main frame and opens only what the command line
// names. Its own commands open a new document of one type, and show the About box. Every way of
// opening a file comes through OpenDocumentFile, which opens Life pattern files as new Life
// documents (app/pattern_files.h).

#include "platform/afx/app/winapp.h"
#include "platform/afx/core/cstring.h"

class CKestruneApp : public CWinApp {
 public:
  // The application's name comes from the string table ("Kestrune"); its id on the desktop is
  // org.kestrune.Kestrune.
  CKestruneApp();

  // Settings store, the two templates (Sort first, then Life), the main frame, then the command
  // line; a plain start opens no document. FALSE when the main frame cannot be made or the
  // command line's file cannot be opened (the platform has shown why).
  BOOL InitInstance() override;

  // A new, empty document of the template whose document name is exactly name (with case).
  // TRUE when such a template exists, whether or not the document could be made; FALSE, doing
  // nothing, when none does.
  BOOL OpenDocumentOfType(const CString& name);

  // A Life pattern file by its content as a new Life document; any other file as a document.
  CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

 protected:
  void OnAppAbout();
  void OnOpenSort();
  void OnOpenLife();

  DECLARE_MESSAGE_MAP()
};
