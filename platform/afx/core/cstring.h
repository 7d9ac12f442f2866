/*
 * Wraps std::string with implicit conversions from and to C strings, so a CString fits calls that
 * take either. The pointer constructor accepts null, but appending, joining and comparing pass a
 * raw pointer straight on, so it must not be null there.
 */
#pragma once
// The framework's string: 8-bit text (UTF-8 on Linux), value semantics.

#include <string>
#include <string_view>

#include "platform/win32/types.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}
  CString(std::string text) : m_text(std::move(text)) {}
  CString(std::string_view text) : m_text(text) {}

  // The pointer belongs to this string: it is valid until the string changes or dies, and for a
  // temporary only to the end of the full expression.
  operator LPCTSTR() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }

  // Counts bytes, not characters: "é" in UTF-8 has length 2.
  int GetLength() const { return int(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }

  // The first count characters, or the whole string when it is shorter.
  CString Left(int count) const;
  CString Mid(int first) const;
  CString Right(int count) const;
  int Find(TCHAR ch, int start = 0) const;
  int ReverseFind(TCHAR ch) const;
  // Byte-wise comparison with case: 0 when equal, negative or positive otherwise.
  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;
  // The attribute counts the implicit this as argument 1. Variadic arguments are not converted, so
  // a CString passed for %s needs a cast to LPCTSTR.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  CString& operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
  }
  CString& operator+=(const char* other) {
    m_text += other;
    return *this;
  }
  CString& operator+=(char ch) {
    m_text += ch;
    return *this;
  }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + b); }
  friend CString operator+(const char* a, const CString& b) { return CString(a + b.m_text); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }
  friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
  friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

 private:
  std::string m_text;
};
