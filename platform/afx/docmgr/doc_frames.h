#pragma once
// What the document machinery does to the frames of a document (frames and views are the window
// side; these keep their use in one place).

class CDocument;

namespace afx {
// Brings the first frame showing the document to the front, and the main frame with it.
void ActivateDocumentFrame(CDocument* pDocument);
}  // namespace afx
