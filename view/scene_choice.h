#pragma once
// Which scene a view shows, from its document's title alone: new Sort documents are titled Sort1,
// Sort2, ..., and an opened file is titled with its name, so "Sort" at the front means the Sort
// scene (the bubble sort's mode) and anything else the Life scene. The comparison is exact.

#include "platform/afx/core/cstring.h"

// MODE_BUBBLE or MODE_LIFE (kestrune_view.h).
int SceneModeOfTitle(const CString& title);
