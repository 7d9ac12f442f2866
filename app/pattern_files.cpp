/*
 * Reads and places the pattern into a local board before any document exists, so a file that fails
 * to parse or fit leaves nothing to undo. Only then is the Life template looked up by document
 * name and asked for the document.
 */
#include "app/pattern_files.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/kestrune_doc_template.h"
#include "doc/board_size.h"
#include "patterns/pattern_file.h"
#include "patterns/pattern_placement.h"
#include "platform/afx/app/winapp.h"
#include "platform/afx/dialogs/message_box.h"

namespace fs = std::filesystem;

namespace {

// The template whose documents are Life documents.
CKestruneDocTemplate* LifeTemplate() {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return nullptr;
  POSITION pos = pApp->GetFirstDocTemplatePosition();
  while (pos != nullptr) {
    CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
    CString docName;
    pTemplate->GetDocString(docName, CDocTemplate::docName);
    // The cast gives null for a template of another class, which the caller reports as no Life
    // type.
    if (docName.Compare("Life") == 0) return dynamic_cast<CKestruneDocTemplate*>(pTemplate);
  }
  return nullptr;
}

}  // namespace

bool IsPatternFile(const CString& path) { return PatternKindOfFile(path.str()) != PatternKind::none; }

CDocument* OpenPatternFile(const CString& path) {
  const std::string name = fs::path(path.str()).filename().string();
  BYTE cells[kCellCount];
  try {
    PlacePattern(ReadPatternFile(path.str()), Placement{}, cells);
  } catch (const FormatError& e) {
    AfxMessageBox(CString("Cannot open " + name + " as a Life pattern: " + e.what() + "."), MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  CKestruneDocTemplate* pTemplate = LifeTemplate();
  if (pTemplate == nullptr) {
    AfxMessageBox(CString("Cannot open " + name + ": there is no Life document type."), MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  CDocument* pDocument = pTemplate->OpenNewDocumentWithBoard(cells, CString(name));
  if (pDocument != nullptr) {
    // The document has no path, so the recent list is told of the file here. The entry is made
    // absolute so that it outlives a change of working directory: from /home/a, ../b.rle becomes
    // /home/b.rle. If that fails, the path goes in as given.
    std::error_code error;
    const fs::path full = fs::absolute(fs::path(path.str()), error);
    if (CWinApp* pApp = AfxGetApp())
      pApp->AddToRecentFileList(error ? path : CString(full.lexically_normal().string()));
  }
  return pDocument;
}
