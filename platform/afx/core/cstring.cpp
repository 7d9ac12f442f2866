/*
 * Implements cutting, searching, comparing and formatting on a std::string. Positions and counts
 * are in bytes, so a cut can split a multi-byte UTF-8 character. Negative starts count as 0, and a
 * failed search gives -1.
 */
#include "platform/afx/core/cstring.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  return CString(m_text.substr(0, std::size_t(count)));
}

CString CString::Mid(int first) const {
  if (first < 0) first = 0;
  // substr throws when the position lies beyond the end, so this case is answered here.
  if (std::size_t(first) >= m_text.size()) return CString();
  return CString(m_text.substr(std::size_t(first)));
}

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || std::size_t(first) >= m_text.size()) return CString();
  return CString(m_text.substr(std::size_t(first), std::size_t(count)));
}

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  if (std::size_t(count) >= m_text.size()) return *this;
  // For "abcdef" and count 2 this is substr(4), "ef".
  return CString(m_text.substr(m_text.size() - std::size_t(count)));
}

int CString::Find(TCHAR ch, int start) const {
  if (start < 0) start = 0;
  auto pos = m_text.find(ch, std::size_t(start));
  return pos == std::string::npos ? -1 : int(pos);
}

int CString::Find(const char* sub, int start) const {
  if (start < 0) start = 0;
  auto pos = m_text.find(sub, std::size_t(start));
  return pos == std::string::npos ? -1 : int(pos);
}

int CString::ReverseFind(TCHAR ch) const {
  auto pos = m_text.rfind(ch);
  return pos == std::string::npos ? -1 : int(pos);
}

int CString::Compare(const char* other) const { return std::strcmp(m_text.c_str(), other); }
int CString::CompareNoCase(const char* other) const { return strcasecmp(m_text.c_str(), other); }

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up an argument list, so it works on a copy and leaves args for the writing
  // pass.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? std::size_t(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  // The result is built apart from m_text, so an argument may point into this very string.
  m_text = std::move(text);
}
