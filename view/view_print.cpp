// Printing and print preview take the platform's defaults: the print dialog (or the current
// printer), and nothing to prepare or tidy around the pages.
#include "view/kestrune_view.h"

BOOL CKestruneView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CKestruneView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CKestruneView::OnEndPrinting(CDC*, CPrintInfo*) {}
