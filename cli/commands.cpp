#include "cli/commands.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/png_file.h"
#include "cli/recording.h"

namespace {

// A whole decimal of s (a leading '-' allowed when signed), or nullopt.
std::optional<long long> ParseInteger(std::string_view s, bool allowSign) {
  bool negative = false;
  if (allowSign && !s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.size() > 9) return std::nullopt;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string Hex(std::uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// A COLORREF (0x00BBGGRR) in words; a high byte other than 0 (from a file) is shown too.
std::string ColourText(COLORREF cr) {
  std::string text = "#" + Hex(GetRValue(cr), 2) + Hex(GetGValue(cr), 2) + Hex(GetBValue(cr), 2) + " (red " +
                     std::to_string(GetRValue(cr)) + ", green " + std::to_string(GetGValue(cr)) + ", blue " +
                     std::to_string(GetBValue(cr)) + ")";
  if (cr >> 24) text += ", stored as 0x" + Hex(cr, 8);
  return text;
}

void WritePicture(const platform::Bitmap& picture, const std::string& output) {
  WriteWholeFile(output, EncodePng(picture));
}

Scene SceneOf(const CKestruneDoc& doc, std::optional<Scene> chosen) {
  return chosen ? *chosen : SceneOfTitle(doc.GetTitle());
}

}  // namespace

SceneSize ParseSceneSize(const std::string& text) {
  const std::size_t x = text.find_first_of("xX");
  const auto width = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(0, x), false);
  const auto height = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(x + 1), false);
  if (!width || !height || *width < 1 || *height < 1 || *width > ScenePainter::kMaxSide ||
      *height > ScenePainter::kMaxSide)
    throw UsageError("--size " + text + ": expected WxH, each side 1 to " + std::to_string(ScenePainter::kMaxSide));
  return {int(*width), int(*height)};
}

POINT ParseCellPosition(const std::string& text) {
  const std::size_t comma = text.find(',');
  const auto x =
      comma == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(0, comma), true);
  const auto y =
      comma == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(comma + 1), true);
  if (!x || !y) throw UsageError("--at " + text + ": expected X,Y (the pattern's top-left cell on the board)");
  return POINT{LONG(*x), LONG(*y)};
}

Scene ParseScene(const std::string& text) {
  if (text == "life") return Scene::life;
  if (text == "sort") return Scene::sort;
  throw UsageError("--scene " + text + ": expected life or sort");
}

void RunInfo(const std::string& file, std::ostream& out) {
  DocumentPtr doc = ReadDocument(file);
  const Scene scene = SceneOfTitle(doc->GetTitle());
  int live = 0;
  for (BYTE cell : doc->m_cells) live += cell != 0;
  out << "file:        " << file << "\n";
  out << "scene:       " << SceneName(scene) << " (the name " << (scene == Scene::sort ? "begins" : "does not begin")
      << " with \"Sort\")\n";
  out << "speed:       " << doc->m_nSpeed << " ms between steps" << (doc->m_nSpeed < 0 ? " (no pause)" : "") << "\n";
  out << "life colour: " << ColourText(doc->m_crLifeColor) << "\n";
  out << "sort colour: " << ColourText(doc->m_crSortColor) << "\n";
  out << "values:     ";
  for (int value : doc->m_nValues) out << " " << value;
  out << "\n";
  out << "live cells:  " << live << " of " << CKestruneDoc::CELL_COUNT << "\n";
  out << "grid lines:  " << (doc->m_bShowGrid ? "shown" : "hidden");
  if (doc->m_bShowGrid != 0 && doc->m_bShowGrid != 1) out << " (flag " << doc->m_bShowGrid << ")";
  out << "\n";
}

void RunStep(const std::string& file, int generations, const std::string& output, const ExportOptions& exportOptions) {
  FormatOfPath(output);  // an unknown output format is a usage error before any work
  DocumentPtr doc = ReadDocument(file);
  for (int i = 0; i < generations; ++i) doc->NextGeneration();
  WriteDocument(*doc, output, exportOptions);
}

void RunSort(const std::string& file, SortKind kind, const std::string& output, std::ostream& out) {
  if (FormatOfPath(output) != FileFormat::document)
    throw UsageError(output + ": sort writes a document (.lif or .sor); a pattern carries no values");
  DocumentPtr doc = ReadDocument(file);
  const SortCount count = SortDocument(*doc, kind);
  out << "values:    ";
  for (int value : doc->m_nValues) out << " " << value;
  out << "\n";
  out << "exchanges: " << count.exchanges << "\n";
  out << "pauses:    " << count.Pauses() << " (" << count.delayPauses << " of the " << doc->m_nSpeed
      << " ms delay, then one of " << count.closingPauseMs << " ms)\n";
  WriteDocument(*doc, output);
}

void RunConvert(const std::string& input, const std::string& output, const ImportOptions& importOptions,
                const ExportOptions& exportOptions) {
  FormatOfPath(output);
  DocumentPtr doc = ReadDocument(input, importOptions);
  WriteDocument(*doc, output, exportOptions);
}

void RunRender(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               bool grid) {
  DocumentPtr doc = ReadDocument(file);
  ScenePainter painter(size.width, size.height);
  WritePicture(painter.Paint(*doc, SceneOf(*doc, scene), grid ? TRUE : doc->m_bShowGrid), output);
}

void RunRecord(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               int generations, int holdMs, SortKind kind, const CommandStreams& streams) {
  DocumentPtr doc = ReadDocument(file);
  RecordOptions options;
  options.holdMs = holdMs;
  options.width = size.width;
  options.height = size.height;
  options.generations = generations;
  options.sort = kind;
  RecordProgress progress;
  if (streams.progress)
    progress = [&streams, &output](int done, int total) {
      streams.err << "\rrecording " << output << ": frame " << done << " of " << total << std::flush;
      if (done == total) streams.err << "\n";
    };
  RecordAnimation(*doc, SceneOf(*doc, scene), options, output, progress);
}

void RunThumbnail(int size, const std::string& input, const std::string& output) {
  DocumentPtr doc = ReadDocument(input);
  ScenePainter painter(size, size);
  WritePicture(painter.Paint(*doc, SceneOf(*doc, std::nullopt), doc->m_bShowGrid, LiveCells::filledWhenSmall), output);
}
