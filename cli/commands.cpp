/*
 * Carries out the subcommands on options that are already parsed. Those with rules about the
 * output's name check them first, so a bad name fails before the input is read; then ReadInput
 * loads the document, the work runs on it, and the result goes to a file or to the streams.
 * ReadInput is the one way in: it passes on standard input and reports the reader's notes.
 * Failures leave as exceptions, and the caller turns them into exit statuses.
 */
#include "cli/commands.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/life_fate.h"
#include "cli/png_file.h"
#include "cli/recording.h"
#include "doc/board_size.h"

namespace {

// A whole decimal of s (a leading '-' allowed when signed), or nullopt.
std::optional<long long> ParseInteger(std::string_view s, bool allowSign) {
  // Although only a leading '-' is spoken of, a '+' is taken too when signs are allowed: "+5"
  // gives 5. A sign alone leaves nothing to parse and gives nullopt.
  bool negative = false;
  if (allowSign && !s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // Nine digits limit the result to 999999999 either way, so the callers' casts to int and LONG
  // cannot overflow. Leading zeros count towards the nine.
  if (s.empty() || s.size() > 9) return std::nullopt;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// The width only pads and does not cut, so 5 with two digits gives "05". A 32-bit value needs at
// most 8 digits, well within the buffer.
std::string Hex(std::uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// A COLORREF (0x00BBGGRR) in words; a high byte other than 0 (from a file) is shown too.
std::string ColourText(COLORREF cr) {
  // The bytes are turned round into the usual red, green, blue order: 0x00FF8000 gives "#0080FF
  // (red 0, green 128, blue 255)".
  std::string text = "#" + Hex(GetRValue(cr), 2) + Hex(GetGValue(cr), 2) + Hex(GetBValue(cr), 2) + " (red " +
                     std::to_string(GetRValue(cr)) + ", green " + std::to_string(GetGValue(cr)) + ", blue " +
                     std::to_string(GetBValue(cr)) + ")";
  if (cr >> 24) text += ", stored as 0x" + Hex(cr, 8);
  return text;
}

// The picture is encoded in memory before the file is opened, so a failure in encoding leaves an
// existing output untouched.
void WritePicture(const platform::Bitmap& picture, const std::string& output) {
  WriteWholeFile(output, EncodePng(picture));
}

// An explicit choice wins over the title, which ReadDocument has set from the file's name or the
// pattern's.
Scene SceneOf(const CKestruneDoc& doc, std::optional<Scene> chosen) {
  return chosen ? *chosen : SceneOfTitle(doc.GetTitle());
}

// Reads an input as every command does; what a pattern reader read leniently is said on err.
DocumentPtr ReadInput(const std::string& file, const CommandStreams& streams, PatternFacts* facts = nullptr,
                      ImportOptions options = {}) {
  // The options are a copy, so setting the stream here does not reach the caller's object.
  options.standardInput = streams.in;
  // Facts are collected even when the caller wants none, because the notes have to be printed in
  // either case.
  PatternFacts read;
  DocumentPtr doc = ReadDocument(file, options, &read);
  for (const std::string& note : read.pattern.notes) streams.err << "kestrune-cli: " << file << ": " << note << "\n";
  if (facts) *facts = std::move(read);
  return doc;
}

// Whatever value a cell byte holds, it counts as one live cell unless it is 0.
int Population(const BYTE* cells) {
  int live = 0;
  for (int i = 0; i < kCellCount; ++i) live += cells[i] != 0;
  return live;
}

// The size is the pattern's as it was read, while the population and the fate come from the board
// on which it was placed.
void RunPatternInfo(const std::string& file, const CKestruneDoc& doc, const PatternFacts& facts, int generations,
                    std::ostream& out) {
  const Pattern& pattern = facts.pattern;
  out << "file:        " << file << "\n";
  out << "format:      " << PatternKindName(facts.kind) << " pattern\n";
  out << "name:        " << (pattern.words.name.empty() ? std::string("(none)") : pattern.words.name) << "\n";
  if (!pattern.words.author.empty()) out << "author:      " << pattern.words.author << "\n";
  out << "size:        " << pattern.width << " x " << pattern.height << "\n";
  out << "rule:        B3/S23 on the bounded " << kGridSize << " x " << kGridSize << " board\n";
  out << "population:  " << Population(doc.m_cells) << "\n";
  out << "fate:        " << FateText(FateOf(doc.m_cells, generations), generations) << " (within " << generations
      << ")\n";
  const Scene scene = SceneOfTitle(doc.GetTitle());
  out << "scene:       " << SceneName(scene) << " (the name " << (scene == Scene::sort ? "begins" : "does not begin")
      << " with \"Sort\")\n";
}

}  // namespace

// Splits at the first x: "620x540" gives 620 and 540. A second x, as in "1x2x3", stays in the
// height and fails there as a character that is no digit. The upper limit is checked before the
// values are narrowed to int.
SceneSize ParseSceneSize(const std::string& text) {
  const std::size_t x = text.find_first_of("xX");
  const auto width = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(0, x), false);
  const auto height = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(x + 1), false);
  if (!width || !height || *width < 1 || *height < 1 || *width > ScenePainter::kMaxSide ||
      *height > ScenePainter::kMaxSide)
    throw UsageError("--size " + text + ": expected WxH, each side 1 to " + std::to_string(ScenePainter::kMaxSide));
  return {int(*width), int(*height)};
}

// Signs are allowed because a pattern may start left of or above the board: "-3,5" is a valid
// position. Whether the cells then fit is decided later, when the pattern is placed.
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

void RequirePictureExtension(const std::string& output, const char* extension, const char* what) {
  std::string ext = std::filesystem::path(output).extension().string();
  // The comparison ignores case, so "A.PNG" passes for ".png". The cast is needed because tolower
  // is undefined for negative char values.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext != extension)
    throw UsageError(output + ": " + what + " writes " + extension + " pictures; the name's extension says \"" + ext +
                     "\"");
}

void RunInfo(const std::string& file, int generations, const CommandStreams& streams) {
  std::ostream& out = streams.out;
  PatternFacts facts;
  DocumentPtr doc = ReadInput(file, streams, &facts);
  // A pattern gets its own report, since the delay, colours and values would be those of the
  // document it was placed in, not of the file.
  if (facts.kind != PatternKind::none) {
    RunPatternInfo(file, *doc, facts, generations, out);
    return;
  }
  const Scene scene = SceneOfTitle(doc->GetTitle());
  const int live = Population(doc->m_cells);
  out << "file:        " << file << "\n";
  out << "scene:       " << SceneName(scene) << " (the name " << (scene == Scene::sort ? "begins" : "does not begin")
      << " with \"Sort\")\n";
  out << "speed:       " << doc->m_nSpeed << " ms between steps" << (doc->m_nSpeed < 0 ? " (no pause)" : "") << "\n";
  out << "life colour: " << ColourText(doc->m_crLifeColor) << "\n";
  out << "sort colour: " << ColourText(doc->m_crSortColor) << "\n";
  // One space shorter than the other labels, because each value brings its own leading space.
  out << "values:     ";
  for (int value : doc->m_nValues) out << " " << value;
  out << "\n";
  out << "live cells:  " << live << " of " << CKestruneDoc::CELL_COUNT << "\n";
  out << "grid lines:  " << (doc->m_bShowGrid ? "shown" : "hidden");
  // The flag comes from the file as a number, and anything but 0 shows the lines. An unusual value
  // is printed too: 7 gives "shown (flag 7)".
  if (doc->m_bShowGrid != 0 && doc->m_bShowGrid != 1) out << " (flag " << doc->m_bShowGrid << ")";
  out << "\n";
}

void RunStep(const std::string& file, int generations, const std::string& output, const ExportOptions& exportOptions,
             bool population, const CommandStreams& streams) {
  // A copy, since the output stream and the pattern's words are filled in here.
  ExportOptions options = exportOptions;
  options.standardOutput = &streams.out;
  if (!output.empty()) OutputFormat(output, options);  // an unknown output format is a usage error before any work
  if (population && output == kStandardStream)
    throw UsageError("step --population prints on standard output: the board cannot go there too");
  PatternFacts facts;
  DocumentPtr doc = ReadInput(file, streams, &facts);
  // Generation 0 is the board as read, so 3 generations print four lines, numbered 0 to 3.
  if (population) streams.out << "0: " << Population(doc->m_cells) << "\n";
  for (int i = 0; i < generations; ++i) {
    doc->NextGeneration();
    if (population) streams.out << i + 1 << ": " << Population(doc->m_cells) << "\n";
  }
  // Carries the input pattern's name and other words into the output; they are known only after
  // the read.
  options.words = facts.pattern.words;
  if (!output.empty()) WriteDocument(*doc, output, options);
}

void RunSort(const std::string& file, SortKind kind, const std::string& output, const CommandStreams& streams) {
  // Standard output is refused here as well: "-" has no extension, so FormatOfPath throws for it.
  if (FormatOfPath(output) != FileFormat::document)
    throw UsageError(output + ": sort writes a document (.lif or .sor); a pattern carries no values");
  DocumentPtr doc = ReadInput(file, streams);
  const SortCount count = SortDocument(*doc, kind);
  std::ostream& out = streams.out;
  out << "values:    ";
  for (int value : doc->m_nValues) out << " " << value;
  out << "\n";
  out << "exchanges: " << count.exchanges << "\n";
  out << "pauses:    " << count.Pauses() << " (" << count.delayPauses << " of the " << doc->m_nSpeed
      << " ms delay, then one of " << count.closingPauseMs << " ms)\n";
  WriteDocument(*doc, output);
}

void RunConvert(const std::string& input, const std::string& output, ImportOptions importOptions,
                ExportOptions exportOptions, const CommandStreams& streams) {
  exportOptions.standardOutput = &streams.out;
  // Called for its checks alone; WriteDocument works the format out again. The stream is set first
  // because the same options are used for writing.
  OutputFormat(output, exportOptions);
  PatternFacts facts;
  DocumentPtr doc = ReadInput(input, streams, &facts, importOptions);
  exportOptions.words = facts.pattern.words;
  WriteDocument(*doc, output, exportOptions);
}

void RunRender(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               bool grid, const CommandStreams& streams) {
  RequirePictureExtension(output, ".png", "render");
  DocumentPtr doc = ReadInput(file, streams);
  ScenePainter painter(size.width, size.height);
  // --grid overrides the document's flag for this picture only; the document itself is not
  // changed.
  WritePicture(painter.Paint(*doc, SceneOf(*doc, scene), grid ? TRUE : doc->m_bShowGrid), output);
}

void RunRecord(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               int generations, int holdMs, SortKind kind, const CommandStreams& streams) {
  RequirePictureExtension(output, ".gif", "record");
  DocumentPtr doc = ReadInput(file, streams);
  RecordOptions options;
  options.holdMs = holdMs;
  options.width = size.width;
  options.height = size.height;
  options.generations = generations;
  options.sort = kind;
  RecordProgress progress;
  // Without a terminal the function stays empty, which keeps the carriage returns out of logs. The
  // captured references stay valid, since streams and output outlive the call below.
  if (streams.progress)
    progress = [&streams, &output](int done, int total) {
      // The carriage return makes each message overwrite the last one; only the final frame ends
      // the line.
      streams.err << "\rrecording " << output << ": frame " << done << " of " << total << std::flush;
      if (done == total) streams.err << "\n";
    };
  RecordAnimation(*doc, SceneOf(*doc, scene), options, output, progress);
}

// A file manager names the output as it likes: its extension is not checked.
void RunThumbnail(int size, const std::string& input, const std::string& output, const CommandStreams& streams) {
  DocumentPtr doc = ReadInput(input, streams);
  ScenePainter painter(size, size);
  // A thumbnail has no scene option, so nullopt leaves the choice to the title.
  WritePicture(painter.Paint(*doc, SceneOf(*doc, std::nullopt), doc->m_bShowGrid, LiveCells::filledWhenSmall), output);
}
