/*
 * Loads documents and Life patterns into a document, and writes a document out as an archive or as
 * pattern text. The content of an input decides its kind, and the extension is consulted only when
 * no pattern is recognised; a parsed pattern is then placed on the board of a new or a template
 * document, so both routes yield the same type. For output, the extension or the --format choice
 * decides. Wrong options surface as UsageError, while failures of a file or its content become an
 * InputError naming it.
 */
#include "cli/document_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "cli/cli_errors.h"
#include "cli/output_file.h"
#include "patterns/board_region.h"
#include "patterns/cells_format.h"
#include "patterns/macrocell_format.h"
#include "patterns/rle_format.h"
#include "platform/afx/files/archive.h"
#include "platform/afx/files/file.h"

namespace fs = std::filesystem;

namespace {

// The delay and the two colours, the values, the cells and the grid-lines flag.
constexpr std::uintmax_t kDocumentBytes =
    std::uintmax_t{4} * 3 + std::uintmax_t{4} * CKestruneDoc::VALUE_COUNT + CKestruneDoc::CELL_COUNT + 4;

// The result keeps its dot: "A.RLE" gives ".rle". A name without an extension gives an empty text,
// and so does one such as ".rle", which the library takes for a bare file name.
std::string LowerExtension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

// Only a regular file is read, as the program reads documents; its size.
std::uintmax_t RequireRegularFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before ec, because a missing file may set ec as well and would then be reported in the
  // system's words.
  if (status.type() == fs::file_type::not_found) throw InputError(path, "no such file");
  if (ec) throw InputError(path, ec.message());
  if (status.type() == fs::file_type::directory) throw InputError(path, "is a directory, not a file");
  if (status.type() != fs::file_type::regular) throw InputError(path, "is not a regular file");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) throw InputError(path, ec.message());
  return size;
}

// A file read from memory: standard input's bytes, read by a document's Serialize as from a file.
class BytesFile : public CFile {
 public:
  // Keeps a view, not a copy: the bytes must outlive this object.
  explicit BytesFile(std::string_view bytes) : m_bytes(bytes) {}
  UINT Read(void* lpBuf, UINT nCount) override {
    // The count is cut to what is left, so m_at cannot pass the end and the subtraction cannot
    // wrap. At the end Read returns 0, as a file does.
    const std::size_t n = std::min<std::size_t>(nCount, m_bytes.size() - m_at);
    std::memcpy(lpBuf, m_bytes.data() + m_at, n);
    m_at += n;
    return UINT(n);
  }
  // Written bytes go to a buffer of their own, apart from those being read.
  void Write(const void* lpBuf, UINT nCount) override { m_written.append(static_cast<const char*>(lpBuf), nCount); }
  ULONGLONG GetLength() const override { return m_bytes.size() + m_written.size(); }
  // There is no handle to release, and Written stays usable after closing.
  void Close() override {}
  void Abort() override {}
  const std::string& Written() const { return m_written; }

 private:
  std::string_view m_bytes;
  std::size_t m_at = 0;
  std::string m_written;
};

std::string UnexpectedFormat(std::uintmax_t size) {
  return "unexpected file format: " + std::to_string(size) + " bytes, where a document has " +
         std::to_string(kDocumentBytes);
}

DocumentPtr ReadDocumentBytes(const std::string& name, std::string_view bytes) {
  DocumentPtr doc = NewDocument();
  if (!bytes.empty()) {  // an empty input opens as a new document
    try {
      // The file is declared before the archive, which points to it and so has to be destroyed
      // first.
      BytesFile file(bytes);
      CArchive ar(&file, CArchive::load);
      doc->Serialize(ar);
      ar.Close();
    } catch (const CArchiveException&) {
      throw InputError(name, UnexpectedFormat(bytes.size()));
    }
  }
  return doc;
}

DocumentPtr ReadDocumentFile(const std::string& path) {
  // Measured before opening: the size decides whether there is anything to load, and the message
  // about a wrong format quotes it.
  const std::uintmax_t size = RequireRegularFile(path);
  DocumentPtr doc = NewDocument();
  if (size > 0) {  // an empty file opens as a new document
    try {
      CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
      CArchive ar(&file, CArchive::load);
      doc->Serialize(ar);
      ar.Close();
      file.Close();
    } catch (const CArchiveException&) {
      throw InputError(path, UnexpectedFormat(size));
    } catch (const CFileException& e) {
      // An archive exception is about the content, a file exception about the access to it, hence
      // the two messages.
      throw InputError(path, FileErrorText(e));
    }
  }
  return doc;
}

// A text that its name says is a pattern but whose content does not: read in its extension's
// format all the same, for that format's own reason.
Pattern ReadByExtension(const std::string& path, std::string_view text) {
  const std::string ext = LowerExtension(path);
  if (ext == ".rle") return ReadRle(text);
  if (ext == ".cells") return ReadCells(text);
  // The fallback stands for .mc: ReadAny comes here only for the three extensions it lists as
  // patterns. An extension added there needs a branch here, or its text is read as macrocell.
  return ReadMacrocell(text);
}

// The name serves only for error messages; the pattern itself is already parsed.
DocumentPtr PlacedPattern(const std::string& name, const Pattern& pattern, const ImportOptions& options) {
  DocumentPtr doc;
  if (options.templatePath.empty()) {
    doc = NewDocument();
  } else {
    // FormatOfPath throws by itself for an unknown extension; this test turns away .rle and
    // .cells, which it does know.
    if (FormatOfPath(options.templatePath) != FileFormat::document)
      throw UsageError("--template " + options.templatePath + ": a template is a document (.lif or .sor)");
    doc = ReadDocumentFile(options.templatePath);
  }
  try {
    PlacePattern(pattern, options.placement, doc->m_cells);
  } catch (const PlacementError& e) {
    // A pattern that does not fit counts as bad input, not as a wrong option, and the message
    // points to the option that would accept it.
    throw InputError(name, std::string(e.what()) + " (--crop keeps its part)");
  }
  return doc;
}

std::string ReadStandardInput(const ImportOptions& options) {
  if (options.standardInput == nullptr) throw UsageError("- (standard input) cannot be read here");
  std::string bytes;
  char chunk[1 << 16];
  // A short last read fails but still delivers bytes, which the gcount test keeps. With 70000
  // bytes the first read takes 65536, the second fails with 4464, and the third gets 0 and ends
  // the loop.
  while (options.standardInput->read(chunk, sizeof chunk) || options.standardInput->gcount() > 0) {
    bytes.append(chunk, std::size_t(options.standardInput->gcount()));
    // Checked after each chunk, so an endless input is stopped at most one chunk past the limit.
    // The limit holds for documents from standard input too, as their kind is not yet known.
    if (bytes.size() > kMaxPatternFileBytes)
      throw InputError(kStandardStream, "is too large: more than " + std::to_string(kMaxPatternFileBytes) + " bytes");
  }
  return bytes;
}

// The bytes of a named file or of standard input, and whether they are a pattern.
DocumentPtr ReadAny(const std::string& path, const ImportOptions& options, PatternFacts& facts) {
  std::string text;
  if (path == kStandardStream) {
    text = ReadStandardInput(options);
    facts.kind = PatternKindOf(text);
    // Standard input has no extension to fall back on, so whatever is not recognised as a pattern
    // is tried as a document.
    if (facts.kind == PatternKind::none) return ReadDocumentBytes(path, text);
  } else {
    RequireRegularFile(path);
    facts.kind = PatternKindOfFile(path);
    const std::string ext = LowerExtension(path);
    const bool namedPattern = ext == ".rle" || ext == ".cells" || ext == ".mc";
    // A file named as a pattern does not take this way even if its content is not recognised;
    // otherwise the user would be told about a document's size.
    if (facts.kind == PatternKind::none && !namedPattern) return ReadDocumentFile(path);
    text = ReadWholeFile(path, kMaxPatternFileBytes);
  }
  try {
    facts.pattern = facts.kind == PatternKind::none ? ReadByExtension(path, text) : ReadPatternText(text);
  } catch (const FormatError& e) {
    throw InputError(path, e.what());
  }
  return PlacedPattern(path, facts.pattern, options);
}

}  // namespace

// lif and sor name the same format; the two extensions differ only in the title and scene they
// suggest.
FileFormat FormatOfName(const std::string& name) {
  if (name == "lif" || name == "sor") return FileFormat::document;
  if (name == "rle") return FileFormat::rle;
  if (name == "cells") return FileFormat::cells;
  throw UsageError("--format " + name + ": expected lif, sor, rle or cells");
}

// .mc is missing because macrocell patterns can be read but not written. The empty extension of
// "-" throws as well, so callers that allow standard output must test for it first.
FileFormat FormatOfPath(const std::string& path) {
  const std::string ext = LowerExtension(path);
  if (ext == ".lif" || ext == ".sor") return FileFormat::document;
  if (ext == ".rle") return FileFormat::rle;
  if (ext == ".cells") return FileFormat::cells;
  throw UsageError(path + ": unknown format \"" + ext + "\" (use .lif, .sor, .rle or .cells)");
}

DocumentPtr NewDocument() {
  // Created through the toolkit's runtime class, and handed to DocumentPtr at once.
  return DocumentPtr(static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject()));
}

DocumentPtr ReadDocument(const std::string& path, const ImportOptions& options, PatternFacts* facts) {
  PatternFacts read;
  DocumentPtr doc = ReadAny(path, options, read);
  // The title matters beyond display, because the scene is chosen from it. For a file SetPathName
  // derives it from the name, and FALSE keeps the path out of the recent files list.
  if (path == kStandardStream)
    doc->SetTitle(read.pattern.words.name.empty() ? "standard input" : read.pattern.words.name.c_str());
  else
    doc->SetPathName(path.c_str(), FALSE);
  if (facts) *facts = std::move(read);
  return doc;
}

// Touches no file, so commands call it before any work to have a bad combination refused early.
// For a named file --format can only confirm the extension, not override it.
FileFormat OutputFormat(const std::string& path, const ExportOptions& options) {
  if (path == kStandardStream) {
    if (!options.format) throw UsageError("- (standard output) needs --format (lif, sor, rle or cells)");
    return *options.format;
  }
  const FileFormat byName = FormatOfPath(path);
  if (options.format && *options.format != byName)
    throw UsageError(path + ": its extension names another format than --format");
  return byName;
}

void WriteDocument(CKestruneDoc& doc, const std::string& path, const ExportOptions& options) {
  const FileFormat format = OutputFormat(path, options);
  if (path == kStandardStream && options.standardOutput == nullptr)
    throw UsageError("- (standard output) cannot be written here");
  if (format == FileFormat::document && path == kStandardStream) {
    BytesFile file({});
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Closing flushes the archive's buffer into the file; read before that, Written could lack the
    // end of the document.
    ar.Close();
    options.standardOutput->write(file.Written().data(), std::streamsize(file.Written().size()));
    options.standardOutput->flush();
    return;
  }
  if (format == FileFormat::document) {
    try {
      CFile file(path.c_str(), kOutputFileFlags);
      CArchive ar(&file, CArchive::store);
      doc.Serialize(ar);
      // The archive is closed before the file, since its last bytes still have to be written.
      // Closing both inside the try lets a failure of that write, such as a full disk, reach the
      // handler.
      ar.Close();
      file.Close();
    } catch (const CFileException& e) {
      throw InputError(path, "cannot be written: " + OutputFailureText(path, e));
    }
    return;
  }
  // trim decides three things together: the region here, the rule named in an RLE, and whether
  // rows of cells keep their trailing dots.
  const BoardRegion region = options.trim ? LiveBoundingBox(doc.m_cells) : WholeBoard();
  PatternWords words = options.words;
  // A pattern without a name takes the output's: "out/glider.rle" gives "glider". Standard output
  // has no file name, so there it stays nameless.
  if (words.name.empty() && path != kStandardStream) words.name = fs::path(path).stem().string();
  std::string text;
  if (format == FileFormat::rle) {
    text = WriteRle(doc.m_cells, region, options.trim ? kPlainRule : kBoundedBoardRule, words);
  } else {
    text = WriteCells(doc.m_cells, region, words, !options.trim);
  }
  if (path == kStandardStream) {
    options.standardOutput->write(text.data(), std::streamsize(text.size()));
    options.standardOutput->flush();
    return;
  }
  WriteWholeFile(path, text);
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const std::uintmax_t size = RequireRegularFile(path);
  if (size > maxBytes)
    throw InputError(
        path, "is too large for a pattern: " + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path, "cannot be opened");
  // The spare byte is what reveals growth: for a file measured at 100 bytes, 101 are asked for,
  // and getting them all means it is longer now.
  std::string bytes(std::size_t(size) + 1, '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  // Reaching the end early is the expected outcome and sets only the eof and fail bits, so bad is
  // the one to test.
  if (in.bad()) throw InputError(path, "cannot be read");
  bytes.resize(std::size_t(in.gcount()));
  // The file may have grown since it was measured; one byte more than it had shows that.
  if (bytes.size() > size) throw InputError(path, "changed while it was being read");
  return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  try {
    CFile file(path.c_str(), kOutputFileFlags);
    for (std::size_t done = 0; done < bytes.size();) {
      // Write takes a UINT count, which a size_t may exceed, so the bytes go out in pieces of at
      // most 1 MiB: 2.5 MiB takes three calls.
      const UINT chunk = UINT(std::min<std::size_t>(bytes.size() - done, 1u << 20));
      file.Write(bytes.data() + done, chunk);
      done += chunk;
    }
    // Closed explicitly so that an error in closing is thrown inside the try and reported with the
    // path.
    file.Close();
  } catch (const CFileException& e) {
    throw InputError(path, "cannot be written: " + OutputFailureText(path, e));
  }
}
