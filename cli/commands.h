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

void RunInfo(const std::string& file, std::ostream& out);
void RunStep(const std::string& file, int generations, const std::string& output, const ExportOptions& exportOptions);
void RunSort(const std::string& file, SortKind kind, const std::string& output, std::ostream& out);
void RunConvert(const std::string& input, const std::string& output, const ImportOptions& importOptions,
                const ExportOptions& exportOptions);
void RunRender(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               bool grid);
void RunRecord(const std::string& file, const std::string& output, SceneSize size, std::optional<Scene> scene,
               int generations, int holdMs, SortKind kind, const CommandStreams& streams);
void RunThumbnail(int size, const std::string& input, const std::string& output);
