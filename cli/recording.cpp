#include "cli/recording.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cli/gif_writer.h"
#include "view/calculations.h"
#include "view/shared_values.h"

namespace {

// Every colour the painters use: the white background, the grey grid and outlines, the document's two.
std::vector<std::uint32_t> SceneColours(const CKestruneDoc& doc) {
  std::vector<std::uint32_t> colours = {0x00FFFFFF, 0x00C0C0C0};
  for (COLORREF cr : {doc.m_crLifeColor, doc.m_crSortColor}) {
    const std::uint32_t pixel = platform::PixelFromColor(cr);
    if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) colours.push_back(pixel);
  }
  return colours;
}

// How many pauses the sort will take, counted on a copy of the values.
int PausesOfSort(CKestruneDoc& doc, SortKind kind) {
  int copy[CKestruneDoc::VALUE_COUNT];
  std::memcpy(copy, doc.m_nValues, sizeof copy);
  SharedValues values(copy, doc.m_csLock);
  int pauses = 1;  // the closing one
  auto count = [&pauses] { ++pauses; };
  if (kind == SortKind::bubble)
    BubbleSortValues(values, CKestruneDoc::VALUE_COUNT, count);
  else
    QuickSortValues(values, 0, CKestruneDoc::VALUE_COUNT - 1, count);
  return pauses;
}

}  // namespace

int RecordAnimation(CKestruneDoc& doc, Scene scene, const RecordOptions& options, const std::string& gifPath,
                    const RecordProgress& progress) {
  ScenePainter painter(options.width, options.height);
  GifWriter gif(gifPath, options.width, options.height, SceneColours(doc));
  const int total = scene == Scene::life ? options.generations + 1 : PausesOfSort(doc, options.sort) + 1;
  auto frame = [&](int delayMs) {
    if (gif.Frames() + 1 == total) delayMs = std::max(delayMs, options.holdMs);
    gif.AddFrame(painter.Paint(doc, scene, doc.m_bShowGrid), delayMs);
    if (progress) progress(gif.Frames(), total);
  };

  // The first frame is what the view shows before the calculation starts.
  frame(doc.m_nSpeed);
  if (scene == Scene::life) {
    // As the view's Life loop: a generation, then the pause in which it is shown.
    for (int generation = 0; generation < options.generations; ++generation) {
      doc.NextGeneration();
      frame(doc.m_nSpeed);
    }
  } else {
    SortDocument(doc, options.sort, frame);
  }
  gif.Finish();
  return gif.Frames();
}
