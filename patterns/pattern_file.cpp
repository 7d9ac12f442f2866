/*
 * Reads a file's bytes up to a limit and hands them to the text functions, just the head to tell
 * the kind or the whole to read the pattern. A failed read becomes PatternKind::none in the first
 * case and a FormatError in the second.
 */
#include "patterns/pattern_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "patterns/pattern_error.h"

namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const std::string& path) {
  // With an error code, a failing query counts as false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Up to maxBytes + 1 bytes of the file: one byte more than allowed shows a file too large.
std::optional<std::string> ReadUpTo(const std::string& path, std::size_t maxBytes) {
  if (!IsRegularFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(maxBytes + 1, '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  if (in.bad()) return std::nullopt;
  // A file shorter than the buffer ends the read early, which isn't bad(); gcount() drops the
  // unused zeros, which would otherwise make the kind none.
  bytes.resize(std::size_t(in.gcount()));
  return bytes;
}

}  // namespace

PatternKind PatternKindOfFile(const std::string& path) {
  const std::optional<std::string> head = ReadUpTo(path, kPatternHeadBytes);
  return head ? PatternKindOf(*head) : PatternKind::none;
}

Pattern ReadPatternFile(const std::string& path) {
  const std::optional<std::string> text = ReadUpTo(path, kMaxPatternFileBytes);
  if (!text) throw FormatError("the file cannot be read");
  if (text->size() > kMaxPatternFileBytes)
    throw FormatError("the file is too large for a pattern: more than " + std::to_string(kMaxPatternFileBytes) +
                      " bytes");
  return ReadPatternText(*text);
}
