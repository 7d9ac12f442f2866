/*
 * Sorts the comment lines of a pattern text into name, author and comments, and writes those words
 * back as comment lines of the RLE or cells format. ReadRle calls TakeCommentLine once per line,
 * and the first non-empty name and author stand. Both writers pass each word through OneLine,
 * since a line break inside one would end its comment line early.
 */
#include "patterns/pattern_words.h"

#include "patterns/text_scan.h"

using namespace pattern_text;

namespace {

// A word kept on one line whatever it came from (a file name may hold a line break).
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

}  // namespace

void TakeCommentLine(std::string_view afterHash, PatternWords& words) {
  if (afterHash.empty()) return;
  const char kind = afterHash[0];
  const std::string text(Trim(afterHash.substr(1)));
  switch (kind) {
    case 'N':
      // An empty "#N" leaves the name unset, so a later "#N Glider" can still fill it.
      if (words.name.empty()) words.name = text;
      break;
    case 'O':
      if (words.author.empty()) words.author = text;
      break;
    case 'C':
    case 'c':
    case 'D':
      words.comments.push_back(text);
      break;
    default:
      break;
  }
}

std::string RleCommentLines(const PatternWords& words) {
  std::string out;
  if (!words.name.empty()) out += "#N " + OneLine(words.name) + "\n";
  if (!words.author.empty()) out += "#O " + OneLine(words.author) + "\n";
  for (const std::string& comment : words.comments) out += "#C " + OneLine(comment) + "\n";
  return out;
}

std::string CellsCommentLines(const PatternWords& words) {
  std::string out;
  if (!words.name.empty()) out += "!Name: " + OneLine(words.name) + "\n";
  if (!words.author.empty()) out += "!Author: " + OneLine(words.author) + "\n";
  for (const std::string& comment : words.comments) out += "!" + OneLine(comment) + "\n";
  return out;
}
