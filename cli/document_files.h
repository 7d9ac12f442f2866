#pragma once
// Documents read from and written to every format the command line knows, by extension: the
// program's own .lif and .sor (through the document's Serialize, exactly as the program opens and
// saves them) and the outside pattern formats .rle and .cells.
//
// Failures raise InputError naming the file (exit status 2); an unknown extension is a UsageError.

#include <memory>
#include <string>
#include <string_view>

#include "cli/pattern_placement.h"
#include "doc/kestrune_doc.h"

using DocumentPtr = std::unique_ptr<CKestruneDoc>;

enum class FileFormat { document, rle, cells };

// .lif and .sor (documents), .rle, .cells; the case of the extension does not matter.
FileFormat FormatOfPath(const std::string& path);

// A new document as a document template makes it: a new document's defaults and random contents.
DocumentPtr NewDocument();

struct ImportOptions {
  Placement placement;
  // A document file whose fields an imported pattern's document takes instead of a new one's.
  std::string templatePath;
};

// The file as the program would hold it, titled with the file's name as the program titles an
// opened file. A document file is read as the program opens one: an empty file gives a new
// document, a shorter one than a document is an error, anything past a document's bytes is ignored.
// A pattern is placed on a new document's board (or the template's), every other cell dead.
DocumentPtr ReadDocument(const std::string& path, const ImportOptions& options = {});

struct ExportOptions {
  // A pattern export covers the bounding box of the live cells instead of the whole board.
  bool trim = false;
};

// Writes the document in the format of path's extension. A whole board exported as .rle says
// "x = W, y = H, rule = B3/S23:PW,H" with the board's width and height; a trimmed one has the
// rule B3/S23.
void WriteDocument(CKestruneDoc& doc, const std::string& path, const ExportOptions& options = {});

// The largest pattern file read: far above any pattern that fits the board, far below what would
// make a command slow.
inline constexpr std::size_t kMaxPatternFileBytes = std::size_t{4} * 1024 * 1024;

// The bytes of a regular file of at most maxBytes bytes.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);
// Writes a file as the program saves one: the old file is replaced only once the new one is complete.
void WriteWholeFile(const std::string& path, std::string_view bytes);
