#pragma once
// The subcommands, each given its parsed options. They raise UsageError or InputError.

#include <optional>
#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "cli/document_files.h"
#include "cli/document_sort.h"
#include "cli/scene_painter.h"

struct SceneSize {
  int width = 620;
  int height = 540;
};

// "WxH", each side 1..ScenePainter::kMaxSide; UsageError otherwise.
SceneSize ParseSceneSize(const std::string& text);
// "X,Y", signed; UsageError otherwise.
POINT ParseCellPosition(const std::string& text);
// "life" or "sort"; UsageError otherwise.
Scene ParseScene(const std::string& text);

// The extensions an output of a picture must have; UsageError naming the output otherwise.
void RequirePictureExtension(const std::string& output, const char* extension, const char* what);

// A document's fields; a pattern's name, size, rule, population and its fate within generations.
void RunInfo(const std::string& file, int generations, const CommandStreams& streams);
// With population, one "generation: population" line a generation (0 to generations) on out;
// an empty output writes no board.
void RunStep(const std::string& file, int generations, const std::string& output, const ExportOptions& exportOptions,
             bool population, const CommandStreams& streams);
void RunSort(const std::string& file, SortKind kind, const std::string& output, const CommandStreams& streams);
void RunConvert(const std::string& input, const std::string& output, ImportOptions importOptions,
                ExportOptions exportOptions, const CommandStreams& streams);
void RunRender(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               bool grid, const CommandStreams& streams);
void RunRecord(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               int generations, int holdMs, SortKind kind, const CommandStreams& streams);
void RunThumbnail(int size, const std::string& input, const std::string& output, const CommandStreams& streams);
