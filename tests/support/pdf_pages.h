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
