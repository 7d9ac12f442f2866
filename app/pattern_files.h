#pragma once
// Opening a Life pattern file (Life 1.05 or 1.06, RLE, plaintext, macrocell; told by its content)
// in the window: a new Life document with the pattern placed on an empty board, titled by the
// file's name and without a path, so that saving it asks where and never writes over the pattern.

#include "platform/afx/core/cstring.h"

class CDocument;

// Whether the file at path is a pattern by its content (a file that cannot be read is not).
bool IsPatternFile(const CString& path);

// The new document of the pattern in the file at path, or null when the file does not read as a
// pattern or the pattern does not fit the board, after one message naming the reason; the
// document is made by the application's Life template.
CDocument* OpenPatternFile(const CString& path);
