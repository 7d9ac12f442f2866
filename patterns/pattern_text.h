#pragma once
// Which Life pattern format a text is in, told by its first bytes rather than by a file's name,
// and reading it in that format. A text that is none of them (a document, whose bytes hold zeros)
// is left to the document reader.

#include <string_view>

#include "patterns/pattern.h"

// mcell: the MCell format of multi-state rules, known so that it is refused by its name rather
// than read as a document.
enum class PatternKind { none, life105, life106, rle, cells, macrocell, mcell };

// The kind of text that starts with head (any length; a few kilobytes tell them apart). After a
// byte order mark and blank lines: "#Life 1.05" and "#Life 1.06"; "[M2]" (macrocell); "#MCell";
// "x =" or a
// '#' line of RLE ("#N", "#C", "#CXRLE", "#O", "#r", …), or '#' lines of any kind before "x =";
// a '!' line or a row of '.' and 'O' (plaintext). A zero byte anywhere in head makes it none.
PatternKind PatternKindOf(std::string_view head);

// The format's name as messages give it ("Life 1.05", "RLE", …).
const char* PatternKindName(PatternKind kind);

// Reads text in its kind's format; FormatError, naming what is wrong, when it is none or bad.
Pattern ReadPatternText(std::string_view text);
