#pragma once
// Reading back the PDF files that printing to a file writes.

#include <fstream>
#include <iterator>
#include <string>

// The page objects of a PDF file (not its page tree); 0 when there is no such file.
inline int PdfPages(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  for (std::size_t at = text.find("/Type"); at != std::string::npos; at = text.find("/Type", at + 1)) {
    const std::size_t name = text.find_first_not_of(" \r\n", at + 5);
    if (name == std::string::npos) break;
    if (text.compare(name, 5, "/Page") == 0 && text.compare(name, 6, "/Pages") != 0) ++pages;
  }
  return pages;
}

// The title in a PDF file's information, read as Qt writes it (big-endian UTF-16 of ASCII text,
// after its byte-order mark); empty when there is none.
inline std::string PdfTitle(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find("/Title (\xFE\xFF");
  if (at == std::string::npos) return std::string();
  std::string title;
  for (std::size_t i = at + 10; i + 1 < text.size() && text[i] != ')'; i += 2) {
    if (text[i] != '\0') return std::string();  // not ASCII: not a title these tests give
    title += text[i + 1];
  }
  return title;
}
