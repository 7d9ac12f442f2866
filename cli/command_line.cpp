/*
 * Turns an argument vector into one call of a subcommand's Run function and an exit status. The
 * subcommands bind their options to one shared Options object, whose initial values are the
 * defaults; the parser fills it, and the branch of the parsed subcommand then converts texts such
 * as sizes and positions and makes the call. Parsing and the work itself have separate try blocks,
 * because the parser's exceptions need its own printing while the others go through Fail.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/cli_errors.h"
#include "cli/commands.h"
#include "doc/board_size.h"
#include "patterns/rle_format.h"
#include "platform/afx/core/exception.h"

namespace {

constexpr char kProgram[] = "kestrune-cli";

// The board's size as the help texts give it, "W x H".
std::string BoardText() { return std::to_string(kGridSize) + " x " + std::to_string(kGridSize); }

// The options of the subcommands, filled by the parser.
struct Options {
  // Subcommands share fields such as file and output, which works because one run accepts a single
  // subcommand. An empty scene, at, templatePath or format means that the option was not given.
  std::string file, input, output, size = "620x540", scene, at, templatePath, format;
  // Three subcommands have a --generations option, each with its own field: the defaults shown by
  // the help differ (1000 for info, 100 for record), and step requires a value.
  int generations = 0, recordGenerations = 100, holdMs = 1000, thumbnailSize = 0, fateGenerations = 1000;
  bool quick = false, trim = false, crop = false, grid = false, population = false;
};

constexpr char kInputHelp[] =
    "A document (.lif, .sor) or a Life pattern (Life 1.05 or 1.06, RLE, plaintext, macrocell), told apart by its "
    "content; - reads standard input";

// The parser stores the text as it is; FormatOfName checks the word after parsing, and
// OutputFormat checks it against the output's extension.
void AddFormat(CLI::App* command, Options& o) {
  command->add_option("--format", o.format,
                      "lif, sor, rle or cells: the format written to - (standard output); a named output's extension "
                      "must agree with it");
}

// The first argument when it names no subcommand and is no option: the one thing such a command
// line can mean is a misspelt subcommand.
std::optional<std::string> UnknownSubcommand(const CLI::App& app, int argc, char** argv) {
  // Without a first argument, or with an option such as --help in its place, the decision is left
  // to the parser.
  if (argc < 2 || argv[1][0] == '-') return std::nullopt;
  const std::string first = argv[1];
  // The empty filter lists every registered subcommand; the call without an argument would list
  // only those already parsed, and nothing has been parsed at this point.
  for (const CLI::App* command : app.get_subcommands({}))
    if (command->get_name() == first) return std::nullopt;
  return first;
}

// The flag matters only for pattern outputs: WriteDocument finishes a .lif or .sor before it looks
// at trim.
void AddTrim(CLI::App* command, Options& o) {
  const std::string untrimmed = "without it, the whole " + BoardText() + " board with the rule " + kBoundedBoardRule;
  command->add_flag(
      "--trim", o.trim,
      "A pattern (.rle, .cells) covers only the live cells' bounding box, with the rule B3/S23; " + untrimmed);
}

// No value lets the command go by the document's title; a given word must pass ParseScene, which
// throws UsageError.
std::optional<Scene> ChosenScene(const Options& o) {
  if (o.scene.empty()) return std::nullopt;
  return ParseScene(o.scene);
}

// Hands the status back so that a caller can print and return in one statement.
int Fail(std::ostream& err, const std::string& message, int status) {
  err << kProgram << ": " << message << "\n";
  return status;
}

}  // namespace

int RunCommandLine(int argc, char** argv, const CommandStreams& streams) {
  // Declared before the app because the parser keeps references to these fields and writes through
  // them in parse.
  Options o;
  CLI::App app{
      "Reads, converts, runs and paints Kestrune documents (.lif, .sor) and Life patterns (Life 1.05 and 1.06, "
      ".rle, .cells, .mc).",
      kProgram};
  app.set_version_flag("--version", std::string(kProgram) + " " + KESTRUNE_VERSION, "The program's version");
  // Exactly one subcommand must be given, so one branch of the dispatch below matches.
  app.require_subcommand(1, 1);
  // One line, like every other error of the program.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    // Used for errors only; the texts of --help and --version are printed by app.exit on the
    // output stream.
    return std::string(kProgram) + ": " + e.what() + " (see " + kProgram + " --help)\n";
  });
  app.footer(
      "Exit status: 0 on success, 1 on a usage error, 2 on bad input (a file that cannot be read, written or "
      "understood).");

  CLI::App* info =
      app.add_subcommand("info",
                         "The document's fields in words, and the scene its name gives; a pattern's name, size, rule, "
                         "population and fate");
  info->add_option("FILE", o.file, kInputHelp)->required();
  info->add_option("--generations", o.fateGenerations, "A pattern: how many generations its fate is looked for in")
      ->capture_default_str()
      ->check(CLI::Range(0, 100000));

  CLI::App* step = app.add_subcommand(
      "step", "N Life generations on the bounded " + BoardText() + " board, written as OUT or counted");
  step->add_option("FILE", o.file, kInputHelp)->required();
  // 0 is accepted and steps nothing: the board is then written or counted as it was read.
  step->add_option("-n,--generations", o.generations, "How many generations")
      ->required()
      ->check(CLI::Range(0, 1000000));
  // The two option pointers are kept so that their presence can be tested after parsing.
  CLI::Option* stepOutput =
      step->add_option("-o,--output", o.output, "The result; its format from its extension, - for standard output");
  CLI::Option* population = step->add_flag("--population", o.population,
                                           "Print \"generation: population\" for each generation from 0, one a line");
  AddTrim(step, o);
  AddFormat(step, o);

  CLI::App* sort = app.add_subcommand("sort", "The values after a Sort view's sort, with its exchanges and pauses");
  sort->add_option("FILE", o.file, "The document to sort; - reads standard input")->required();
  sort->add_flag("--quick", o.quick, "The quick sort instead of the bubble sort");
  sort->add_option("-o,--output", o.output, "The sorted document (.lif or .sor)")->required();

  CLI::App* convert = app.add_subcommand(
      "convert", "A document or a pattern into a document (.lif, .sor), .rle or .cells, by the output's extension");
  convert->add_option("IN", o.input, kInputHelp)->required();
  convert->add_option("OUT", o.output, "The file to write; - for standard output (with --format)")->required();
  convert->add_option("--at", o.at,
                      "X,Y: put an imported pattern's top-left cell here instead of where the file places it or "
                      "centring it");
  convert->add_flag("--crop", o.crop, "Keep the part of a pattern that lands on the board instead of refusing it");
  convert->add_option("--template", o.templatePath,
                      "A document (.lif, .sor) whose other fields an imported pattern takes instead of a new one's");
  AddTrim(convert, o);
  AddFormat(convert, o);

  CLI::App* render = app.add_subcommand("render", "One frame as PNG, painted as a view of that client size shows it");
  render->add_option("FILE", o.file, kInputHelp)->required();
  render->add_option("-o,--output", o.output, "The PNG file")->required();
  render->add_option("--size", o.size, "WxH: the view's client size")->capture_default_str();
  render->add_option("--scene", o.scene, "life or sort (default: from the file name, as the program chooses)");
  // The flag can only switch the lines on; without it the document's own setting holds.
  render->add_flag("--grid", o.grid, "Show the grid lines whatever the document says");

  CLI::App* record = app.add_subcommand("record", "An animated GIF of a run: Life generations, or a whole sort");
  record->add_option("FILE", o.file, kInputHelp)->required();
  record->add_option("-o,--output", o.output, "The GIF file")->required();
  record->add_option("--size", o.size, "WxH: the view's client size")->capture_default_str();
  record->add_option("--generations", o.recordGenerations, "Life: how many generations")
      ->capture_default_str()
      ->check(CLI::Range(0, 100000));
  // A GIF frame states its delay as a 16-bit count of hundredths of a second, so 65535 x 10 =
  // 655350 ms is the most one frame can last.
  record->add_option("--hold", o.holdMs, "MS: the last frame lasts at least this long before the loop restarts")
      ->capture_default_str()
      ->check(CLI::Range(0, 655350));
  record->add_option("--scene", o.scene, "life or sort (default: from the file name, as the program chooses)");
  record->add_flag("--quick", o.quick, "Sort: the quick sort instead of the bubble sort");

  CLI::App* thumbnail = app.add_subcommand("thumbnail", "A square preview of the file's scene, for file managers");
  // The range check here is the only one the side gets: RunThumbnail hands it straight to the
  // painter, while --size texts pass through ParseSceneSize.
  thumbnail->add_option("-s,--size", o.thumbnailSize, "Its side in pixels")
      ->required()
      ->check(CLI::Range(1, ScenePainter::kMaxSide));
  thumbnail->add_option("IN", o.input, "The document")->required();
  thumbnail->add_option("OUT", o.output, "The PNG file")->required();

  // Tested before parse, so that the message names the mistyped word instead of whatever the
  // parser would complain about first.
  if (const std::optional<std::string> unknown = UnknownSubcommand(app, argc, argv))
    return Fail(streams.err, "unknown subcommand " + *unknown + " (see " + kProgram + " --help)", kExitUsage);
  try {
    app.parse(argc, argv);
    // Neither option is required by itself, so the parser cannot express this rule. Throwing the
    // parser's own error type sends it through the handler below like any other parsing failure.
    if (step->parsed() && stepOutput->count() == 0 && population->count() == 0)
      throw CLI::ValidationError("step needs --output, --population or both");
  } catch (const CLI::ParseError& e) {
    // A request for help or the version also arrives as an exception, with status 0. The library's
    // various nonzero codes are folded into kExitUsage.
    const int status = app.exit(e, streams.out, streams.err);
    return status == 0 ? kExitSuccess : kExitUsage;
  }

  try {
    const SortKind kind = o.quick ? SortKind::quick : SortKind::bubble;
    ExportOptions exportOptions;
    exportOptions.trim = o.trim;
    // Left unset, the format follows the output's extension, and OutputFormat refuses "-".
    if (!o.format.empty()) exportOptions.format = FormatOfName(o.format);
    if (info->parsed()) {
      RunInfo(o.file, o.fateGenerations, streams);
    } else if (step->parsed()) {
      RunStep(o.file, o.generations, o.output, exportOptions, o.population, streams);
    } else if (sort->parsed()) {
      RunSort(o.file, kind, o.output, streams);
    } else if (convert->parsed()) {
      ImportOptions importOptions;
      // Parsed only when given, since an empty text would be refused by ParseCellPosition.
      if (!o.at.empty()) importOptions.placement.at = ParseCellPosition(o.at);
      importOptions.placement.crop = o.crop;
      importOptions.templatePath = o.templatePath;
      RunConvert(o.input, o.output, importOptions, exportOptions, streams);
    } else if (render->parsed()) {
      RunRender(o.file, o.output, ParseSceneSize(o.size), ChosenScene(o), o.grid, streams);
    } else if (record->parsed()) {
      RunRecord(o.file, o.output, ParseSceneSize(o.size), ChosenScene(o), o.recordGenerations, o.holdMs, kind, streams);
    } else if (thumbnail->parsed()) {
      RunThumbnail(o.thumbnailSize, o.input, o.output, streams);
    }
  } catch (const UsageError& e) {
    // The order of the handlers matters: UsageError is itself a std::exception, and caught by the
    // general handler it would exit 2 instead of 1.
    return Fail(streams.err, e.what(), kExitUsage);
  } catch (const InputError& e) {
    return Fail(streams.err, e.what(), kExitBadInput);
  } catch (const std::exception& e) {
    return Fail(streams.err, e.what(), kExitBadInput);
  } catch (const CException&) {
    // Toolkit exceptions that were not turned into an InputError nearer the file end here, under a
    // fixed message.
    return Fail(streams.err, "a file could not be used", kExitBadInput);
  }
  return kExitSuccess;
}
