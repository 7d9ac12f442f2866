/*
 * Tells a pattern's format from the start of its text and passes the text to that format's reader.
 * The tests run from the exact first-line marks to the looser signs, '#' lines before an RLE
 * header and finally a bare row of cells. Detection looks only at the opening, so a text given a
 * kind here can still be refused by its reader.
 */
#include "patterns/pattern_text.h"

#include <algorithm>

#include "patterns/cells_format.h"
#include "patterns/life_text_format.h"
#include "patterns/macrocell_format.h"
#include "patterns/pattern_error.h"
#include "patterns/rle_format.h"
#include "patterns/text_scan.h"

using namespace pattern_text;

PatternKind PatternKindOf(std::string_view head) {
  if (head.find('\0') != std::string_view::npos) return PatternKind::none;
  std::string_view text = WithoutByteOrderMark(head);
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  // substr stops at the end of the text, so a head shorter than the prefix simply doesn't match.
  const auto startsWith = [&text](std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; };
  if (startsWith("#Life 1.05")) return PatternKind::life105;
  if (startsWith("#Life 1.06")) return PatternKind::life106;
  if (startsWith("[M2]")) return PatternKind::macrocell;
  if (startsWith("#MCell")) return PatternKind::mcell;
  if (startsWith("!")) return PatternKind::cells;
  // The letter alone decides here, without looking for an "x =" header; "#D", for example, goes on
  // to the loop below.
  if (text.size() >= 2 && text[0] == '#' && std::string_view("NCcOrRP").find(text[1]) != std::string_view::npos)
    return PatternKind::rle;
  // Comment lines of any other kind ("# ark1 -- 16 cells"), then an RLE header.
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == '#') {
    const std::size_t end = rest.find('\n');
    // A head cut off inside a comment line leaves rest empty, so no header is found.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  }
  if (!rest.empty() && rest.front() == 'x') {
    rest.remove_prefix(1);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // Both "x=3" and "x = 3" qualify; an 'x' followed by anything else doesn't.
    if (!rest.empty() && rest.front() == '=') return PatternKind::rle;
  }
  const std::string_view firstLine = text.substr(0, text.find('\n'));
  // '\r' is allowed because the line is cut at '\n' and keeps the carriage return of a Windows
  // line end.
  const auto isRowCell = [](char c) { return c == '.' || c == 'O' || c == 'o' || c == '*' || c == '\r'; };
  // The emptiness test matters, as all_of is true for an empty range and would make an empty text
  // plaintext.
  if (!firstLine.empty() && std::all_of(firstLine.begin(), firstLine.end(), isRowCell)) return PatternKind::cells;
  return PatternKind::none;
}

const char* PatternKindName(PatternKind kind) {
  switch (kind) {
    case PatternKind::life105:
      return "Life 1.05";
    case PatternKind::life106:
      return "Life 1.06";
    case PatternKind::rle:
      return "RLE";
    case PatternKind::cells:
      return "plaintext";
    case PatternKind::macrocell:
      return "macrocell";
    case PatternKind::mcell:
      return "MCell";
    case PatternKind::none:
      break;
  }
  return "no pattern";
}

Pattern ReadPatternText(std::string_view text) {
  // Judged on the whole text, so a zero byte beyond the head that PatternKindOfFile reads still
  // makes it none here.
  switch (PatternKindOf(text)) {
    case PatternKind::life105:
      return ReadLife105(text);
    case PatternKind::life106:
      return ReadLife106(text);
    case PatternKind::rle:
      return ReadRle(text);
    case PatternKind::cells:
      return ReadCells(text);
    case PatternKind::macrocell:
      return ReadMacrocell(text);
    case PatternKind::mcell:
      throw FormatError("an MCell file, a format of multi-state rules that is not read here");
    case PatternKind::none:
      break;
  }
  throw FormatError("not a Life pattern in a format known here (Life 1.05 or 1.06, RLE, plaintext, macrocell)");
}
