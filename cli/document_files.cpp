#include "cli/document_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "cli/board_region.h"
#include "cli/cells_format.h"
#include "cli/cli_errors.h"
#include "cli/output_file.h"
#include "cli/rle_format.h"
#include "platform/afx/files/archive.h"
#include "platform/afx/files/file.h"

namespace fs = std::filesystem;

namespace {

// The delay and the two colours, the values, the cells and the grid-lines flag.
constexpr std::uintmax_t kDocumentBytes =
    std::uintmax_t{4} * 3 + std::uintmax_t{4} * CKestruneDoc::VALUE_COUNT + CKestruneDoc::CELL_COUNT + 4;

std::string LowerExtension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

std::string FileErrorText(const CFileException& e) {
  if (e.m_lOsError > 0) return std::generic_category().message(int(e.m_lOsError));
  switch (e.m_cause) {
    case CFileException::fileNotFound:
      return "no such file";
    case CFileException::accessDenied:
      return "permission denied";
    case CFileException::diskFull:
      return "the disk is full";
    default:
      return "the file could not be used";
  }
}

// Only a regular file is read, as the program reads documents; its size.
std::uintmax_t RequireRegularFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) throw InputError(path, "no such file");
  if (ec) throw InputError(path, ec.message());
  if (status.type() == fs::file_type::directory) throw InputError(path, "is a directory, not a file");
  if (status.type() != fs::file_type::regular) throw InputError(path, "is not a regular file");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) throw InputError(path, ec.message());
  return size;
}

DocumentPtr ReadDocumentFile(const std::string& path) {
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
      throw InputError(path, "unexpected file format: " + std::to_string(size) + " bytes, where a document has " +
                                 std::to_string(kDocumentBytes));
    } catch (const CFileException& e) {
      throw InputError(path, FileErrorText(e));
    }
  }
  return doc;
}

DocumentPtr ReadPatternFile(const std::string& path, FileFormat format, const ImportOptions& options) {
  const std::string text = ReadWholeFile(path, kMaxPatternFileBytes);
  Pattern pattern;
  try {
    pattern = format == FileFormat::rle ? ReadRle(text) : ReadCells(text);
  } catch (const FormatError& e) {
    throw InputError(path, e.what());
  }
  DocumentPtr doc;
  if (options.templatePath.empty()) {
    doc = NewDocument();
  } else {
    if (FormatOfPath(options.templatePath) != FileFormat::document)
      throw UsageError("--template " + options.templatePath + ": a template is a document (.lif or .sor)");
    doc = ReadDocumentFile(options.templatePath);
  }
  try {
    PlacePattern(pattern, options.placement, doc->m_cells);
  } catch (const FormatError& e) {
    throw InputError(path, e.what());
  }
  return doc;
}

}  // namespace

FileFormat FormatOfPath(const std::string& path) {
  const std::string ext = LowerExtension(path);
  if (ext == ".lif" || ext == ".sor") return FileFormat::document;
  if (ext == ".rle") return FileFormat::rle;
  if (ext == ".cells") return FileFormat::cells;
  throw UsageError(path + ": unknown format \"" + ext + "\" (use .lif, .sor, .rle or .cells)");
}

DocumentPtr NewDocument() {
  return DocumentPtr(static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject()));
}

DocumentPtr ReadDocument(const std::string& path, const ImportOptions& options) {
  const FileFormat format = FormatOfPath(path);
  DocumentPtr doc = format == FileFormat::document ? ReadDocumentFile(path) : ReadPatternFile(path, format, options);
  doc->SetPathName(path.c_str(), FALSE);
  return doc;
}

void WriteDocument(CKestruneDoc& doc, const std::string& path, const ExportOptions& options) {
  const FileFormat format = FormatOfPath(path);
  if (format == FileFormat::document) {
    try {
      CFile file(path.c_str(), kOutputFileFlags);
      CArchive ar(&file, CArchive::store);
      doc.Serialize(ar);
      ar.Close();
      file.Close();
    } catch (const CFileException& e) {
      throw InputError(path, "cannot be written: " + OutputFailureText(path, e));
    }
    return;
  }
  const BoardRegion region = options.trim ? LiveBoundingBox(doc.m_cells) : WholeBoard();
  const std::string name = fs::path(path).stem().string();
  std::string text;
  if (format == FileFormat::rle) {
    text = "#N " + name + "\n" + WriteRle(doc.m_cells, region, options.trim ? kPlainRule : kBoundedBoardRule);
  } else {
    text = WriteCells(doc.m_cells, region, name, !options.trim);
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
  std::string bytes(std::size_t(size) + 1, '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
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
      const UINT chunk = UINT(std::min<std::size_t>(bytes.size() - done, 1u << 20));
      file.Write(bytes.data() + done, chunk);
      done += chunk;
    }
    file.Close();
  } catch (const CFileException& e) {
    throw InputError(path, "cannot be written: " + OutputFailureText(path, e));
  }
}
