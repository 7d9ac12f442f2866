// The document file: 2636 bytes, little-endian, no header. In order: the step delay, the Life
// colour, the Sort colour, the 30 values, the 2500 cells in memory order, the grid-lines flag.
// Every field is written and read unchanged, without range checks.
#include "doc/cs_lock.h"
#include "doc/kestrune_doc.h"

void CKestruneDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nSpeed << m_crLifeColor << m_crSortColor;
    {
      // A worker may be changing the cells or the values: save one consistent state.
      CsLock lock(m_csLock);
      for (int value : m_nValues) ar << value;
      for (BYTE cell : m_cells) ar << cell;
    }
    ar << m_bShowGrid;
  } else {
    // A document is loaded right after its construction, before any view can run on it.
    ar >> m_nSpeed >> m_crLifeColor >> m_crSortColor;
    for (int& value : m_nValues) ar >> value;
    for (BYTE& cell : m_cells) ar >> cell;
    ar >> m_bShowGrid;
  }
}
