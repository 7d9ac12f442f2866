#pragma once
// Documents read from and written to every format the command line knows: read by their content
// (the program's own documents, through the document's Serialize exactly as the program opens
// them, and the Life pattern formats), written by the output's extension (.lif and .sor
// documents, the pattern formats .rle and .cells). "-" reads standard input and writes standard
// output.
//
// Failures raise InputError naming the file (exit status 2); an unknown extension is a UsageError.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "doc/kestrune_doc.h"
#include "patterns/pattern_file.h"
#include "patterns/pattern_placement.h"
#include "patterns/pattern_text.h"

using DocumentPtr = std::unique_ptr<CKestruneDoc>;

enum class FileFormat { document, rle, cells };

// .lif and .sor (documents), .rle, .cells; the case of the extension does not matter.
FileFormat FormatOfPath(const std::string& path);
// A --format value: lif or sor (a document), rle, cells; UsageError otherwise.
FileFormat FormatOfName(const std::string& name);
// The name standing for standard input or output.
inline constexpr char kStandardStream[] = "-";

// A new document as a document template makes it: a new document's defaults and random contents.
DocumentPtr NewDocument();

struct ImportOptions {
  Placement placement;
  // A document file whose fields an imported pattern's document takes instead of a new one's.
  std::string templatePath;
  // Where "-" reads from; none: "-" is a usage error.
  std::istream* standardInput = nullptr;
};

// What a read pattern file was, beside the board it gave.
struct PatternFacts {
  PatternKind kind = PatternKind::none;  // none: the file was a document
  Pattern pattern;                       // its extent, place, words and notes (the runs too)
};

// The file as the program would hold it, titled with the file's name as the program titles an
// opened file. A file whose content is a Life pattern (PatternKindOf) is placed on a new
// document's board (or the template's), every other cell dead; a pattern that does not read or
// fit is an InputError saying why. Any other file is read as the program opens a document: an
// empty file gives a new document, a shorter one than a document is an error, anything past a
// document's bytes is ignored. facts, when given, says which it was.
DocumentPtr ReadDocument(const std::string& path, const ImportOptions& options = {}, PatternFacts* facts = nullptr);

struct ExportOptions {
  // A pattern export covers the bounding box of the live cells instead of the whole board.
  bool trim = false;
  // The words an exported pattern carries; without a name, the output's file name is its name.
  PatternWords words;
  // The format written to "-" (standard output), which has no extension.
  std::optional<FileFormat> format;
  // Where "-" writes to; none: "-" is a usage error.
  std::ostream* standardOutput = nullptr;
};

// The format an output is written in: its --format for "-", else its extension's. UsageError when
// neither says, or when both do and disagree.
FileFormat OutputFormat(const std::string& path, const ExportOptions& options);

// Writes the document in the output's format (OutputFormat). A whole board exported as .rle says
// "x = W, y = H, rule = B3/S23:PW,H" with the board's width and height; a trimmed one has the
// rule B3/S23.
void WriteDocument(CKestruneDoc& doc, const std::string& path, const ExportOptions& options = {});

// The bytes of a regular file of at most maxBytes bytes.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);
// Writes a file as the program saves one: the old file is replaced only once the new one is complete.
void WriteWholeFile(const std::string& path, std::string_view bytes);
