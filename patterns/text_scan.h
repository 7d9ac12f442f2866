#pragma once
// Small helpers the pattern readers share: blanks, trimming, lines, signed numbers, and showing a
// piece of a text or its line in a message without letting control bytes through.

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pattern_text {

inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The next line of text from pos (without its '\n'), moving pos past it.
inline std::string_view NextLine(std::string_view text, std::size_t& pos) {
  std::size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(pos, end - pos);
  pos = end + 1;
  return line;
}

// A signed decimal at the front of s, moving past it; nullopt when there is none or its size
// passes most.
inline std::optional<std::int64_t> TakeSigned(std::string_view& s, std::int64_t most) {
  std::size_t at = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++at;
  const std::size_t digits = at;
  std::int64_t value = 0;
  for (; at < s.size() && IsDigit(s[at]); ++at) {
    value = value * 10 + (s[at] - '0');
    if (value > most) return std::nullopt;
  }
  if (at == digits) return std::nullopt;
  s.remove_prefix(at);
  return negative ? -value : value;
}

// Where in the text a message is about: " (line N)".
inline std::string LineText(int line) { return " (line " + std::to_string(line) + ")"; }

// A character as a message shows it: itself when printable, else its code.
inline std::string Shown(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  static const char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// A piece of text in quotes, shortened, with anything unprintable as '?'.
inline std::string Quoted(std::string_view s) {
  constexpr std::size_t kShown = 40;
  std::string text(s.substr(0, kShown));
  for (char& c : text)
    if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
  return "\"" + text + (s.size() > kShown ? "...\"" : "\"");
}

// The UTF-8 byte order mark some editors put before a text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

}  // namespace pattern_text
