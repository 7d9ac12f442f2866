// The document's state and lifecycle: defaults, random contents, the live-document count.
#include "doc/calc_buttons.h"
#include "doc/cs_lock.h"
#include "doc/kestrune_doc.h"
#include "platform/win32/crt_rand.h"

IMPLEMENT_DYNCREATE(CKestruneDoc, CDocument)

BEGIN_MESSAGE_MAP(CKestruneDoc, CDocument)
END_MESSAGE_MAP()

int CKestruneDoc::s_nDocCount = 0;

CKestruneDoc::CKestruneDoc() : m_bShowGrid(0), m_nSpeed(20), m_crSortColor(0x00500AFF), m_crLifeColor(0x0050FF0A) {
  InitializeCriticalSection(&m_csLock);
  RandomizeValues(m_nValues, VALUE_COUNT);
  RandomizeCells();
  if (s_nDocCount == 0) calc_buttons::ShowAll();
  ++s_nDocCount;
}

CKestruneDoc::~CKestruneDoc() {
  --s_nDocCount;
  if (s_nDocCount <= 0) calc_buttons::HideAll();
  DeleteCriticalSection(&m_csLock);
}

BOOL CKestruneDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

void CKestruneDoc::Randomize() {
  RandomizeValues(m_nValues, VALUE_COUNT);
  RandomizeCells();
}

void CKestruneDoc::RandomizeValues(int* values, int count) {
  // A sort on a worker may be reading and exchanging the same values.
  CsLock lock(m_csLock);
  for (int i = 0; i < count; ++i) {
    int value = crt::rand() % 30;
    values[i] = value == 0 ? 1 : value;
  }
}
