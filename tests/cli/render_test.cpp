// render, thumbnail and record paint with the program's painters: their pictures are the pixels a
// view of the same client size shows, read back by an independent decoder.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <cstring>

#include "cli/recording.h"
#include "cli/scene_painter.h"
#include "cli_fixture.h"
#include "draw/scene_geometry.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/window_display.h"
#include "view/view_fixture.h"

namespace cli_test {
namespace {

// The picture's pixels as the display's 0x00RRGGBB values.
platform::Bitmap PixelsOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  platform::Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) bitmap.At(x, y) = rgb.pixel(x, y) & 0x00FFFFFF;
  return bitmap;
}

platform::Bitmap ReadPng(const std::string& path) {
  QImage image(QString::fromStdString(path));
  EXPECT_FALSE(image.isNull()) << path;
  return PixelsOf(image);
}

// Where two pictures first differ, or "" when they are the same.
std::string Difference(const platform::Bitmap& a, const platform::Bitmap& b) {
  if (a.width != b.width || a.height != b.height)
    return std::to_string(a.width) + "x" + std::to_string(a.height) + " against " + std::to_string(b.width) + "x" +
           std::to_string(b.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

platform::Bitmap BackBufferOf(CKestruneView& view) {
  HDC hdc = nullptr;
  if (!view.m_draw.m_pBack || FAILED(view.m_draw.m_pBack->GetDC(&hdc))) return {};
  platform::Bitmap copy = *platform::BitmapOfDC(hdc);
  view.m_draw.m_pBack->ReleaseDC(hdc);
  return copy;
}

// A document whose both scenes show something: a random board, the values, colours of its own.
void Prepare(CKestruneDoc& doc, BOOL grid) {
  doc.m_crLifeColor = 0x00226644;
  doc.m_crSortColor = 0x00AA3311;
  doc.m_bShowGrid = grid;
  doc.m_cells[0] = doc.m_cells[CKestruneDoc::CELL_COUNT - 1] = 1;
}

class RenderTest : public view_test::ViewTest {
 protected:
  TempDir dir;
};

// The PNG of render is the back buffer of a view of that client size, and what the view shows.
TEST_F(RenderTest, RenderIsTheViewsBackBufferAtEverySize) {
  const struct Row {
    const char* title;
    int frameWidth, frameHeight;
    BOOL grid;
  } rows[] = {{"Life1.lif", 640, 600, TRUE},
              {"Life1.lif", 333, 257, FALSE},
              {"Sort1.sor", 640, 600, FALSE},
              {"Sort1.sor", 217, 143, FALSE},
              {"glider.lif", 90, 70, TRUE}};
  for (const Row& row : rows) {
    view_test::ViewHarness h(row.title);
    Prepare(h.Doc(), row.grid);
    h.ResizeFrame(row.frameWidth, row.frameHeight);
    h.InitialUpdate();
    h.View().PaintNow();
    const RECT rc = h.ViewClientRect();
    const std::string file = dir.File(row.title);
    WriteDocument(h.Doc(), file);
    const std::string png = dir.File("frame.png");
    const std::string size = std::to_string(rc.right) + "x" + std::to_string(rc.bottom);
    const RunResult result = RunCli({"render", file, "-o", png, "--size", size});
    ASSERT_EQ(result.status, 0) << result.err;

    const platform::Bitmap picture = ReadPng(png);
    EXPECT_EQ(Difference(picture, BackBufferOf(h.View())), "") << row.title << " at " << size;
    EXPECT_EQ(Difference(picture, *platform::ShownImage(h.View().m_hWnd)), "") << row.title << " at " << size;
  }
}

TEST_F(RenderTest, SceneAndGridCanBeChosen) {
  DocumentPtr doc = NewDocument();
  Prepare(*doc, FALSE);
  WriteDocument(*doc, dir.File("Life1.lif"));
  ScenePainter painter(620, 540);
  const struct Row {
    std::vector<std::string> extra;
    Scene scene;
    BOOL grid;
  } rows[] = {{{}, Scene::life, FALSE}, {{"--grid"}, Scene::life, TRUE}, {{"--scene", "sort"}, Scene::sort, FALSE}};
  for (const Row& row : rows) {
    std::vector<std::string> args = {"render", dir.File("Life1.lif"), "-o", dir.File("out.png")};
    args.insert(args.end(), row.extra.begin(), row.extra.end());
    ASSERT_EQ(RunCli(args).status, 0);
    EXPECT_EQ(Difference(ReadPng(dir.File("out.png")), painter.Paint(*doc, row.scene, row.grid)), "")
        << (row.extra.empty() ? "default" : row.extra[0]);
  }
}

// A thumbnail is the view's painting of the square, except where a Life cell is under 6 pixels a
// side: there the outline would hide the cell colour, so every live cell's box is filled with it.
TEST_F(RenderTest, ThumbnailIsTheSquareSceneOfTheFile) {
  DocumentPtr doc = NewDocument();
  Prepare(*doc, TRUE);
  WriteDocument(*doc, dir.File("Sort3.sor"));
  WriteDocument(*doc, dir.File("board.lif"));
  const struct Row {
    const char* name;
    int size;
    bool filled;  // the live cells' boxes, whole, in the cell colour
  } rows[] = {
      {"Sort3.sor", 128, false}, {"board.lif", 128, true},  {"board.lif", 256, true},
      {"board.lif", 299, true},  {"board.lif", 300, false}, {"board.lif", 40, false},
  };
  const std::uint32_t colour = platform::PixelFromColor(doc->m_crLifeColor);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.size));
    const RunResult result =
        RunCli({"thumbnail", "-s", std::to_string(row.size), dir.File(row.name), dir.File("thumb.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    ScenePainter painter(row.size, row.size);
    const Scene scene = row.name[0] == 'S' ? Scene::sort : Scene::life;
    const platform::Bitmap thumbnail = ReadPng(dir.File("thumb.png"));
    const platform::Bitmap view = painter.Paint(*doc, scene, doc->m_bShowGrid);
    if (!row.filled) {
      EXPECT_EQ(Difference(thumbnail, view), "");
      continue;
    }
    // Live boxes whole in the colour, every other pixel as the view paints it.
    const LifeGeometry g = LifeGeometryOf(RECT{0, 0, row.size, row.size});
    ASSERT_EQ(thumbnail.width, row.size);
    int wrong = 0, live = 0;
    for (int py = 0; py < row.size; ++py)
      for (int px = 0; px < row.size; ++px) {
        const int x = px - g.ox, y = py - g.oy;
        const bool inLiveCell = x >= 0 && y >= 0 && x < g.GridWidth() && y < g.GridHeight() &&
                                doc->m_cells[CKestruneDoc::CellIndex(x / g.cw, y / g.ch)] != 0;
        live += inLiveCell;
        wrong += thumbnail.At(px, py) != (inLiveCell ? colour : view.At(px, py));
      }
    EXPECT_GT(live, 0);
    EXPECT_EQ(wrong, 0);
  }
}

// Every frame of the GIF, decoded and composed by Qt's reader.
std::vector<platform::Bitmap> GifFrames(const std::string& path, std::vector<int>* delays = nullptr) {
  QImageReader reader(QString::fromStdString(path));
  std::vector<platform::Bitmap> frames;
  for (QImage image; reader.read(&image);) {
    frames.push_back(PixelsOf(image));
    if (delays) delays->push_back(reader.nextImageDelay());
  }
  return frames;
}

TEST_F(RenderTest, RecordOfLifeIsOneFramePerGenerationAsTheViewPaintsThem) {
  DocumentPtr doc = NewDocument();
  Prepare(*doc, TRUE);
  doc->m_nSpeed = 120;
  WriteDocument(*doc, dir.File("Life1.lif"));
  const RunResult result =
      RunCli({"record", dir.File("Life1.lif"), "-o", dir.File("life.gif"), "--size", "300x200", "--generations", "6"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<int> delays;
  const std::vector<platform::Bitmap> frames = GifFrames(dir.File("life.gif"), &delays);
  ASSERT_EQ(frames.size(), 7u);
  ScenePainter painter(300, 200);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    EXPECT_EQ(Difference(frames[k], painter.Paint(*doc, Scene::life, TRUE)), "") << "frame " << k;
    EXPECT_EQ(delays[k], k + 1 < frames.size() ? 120 : 1000) << "frame " << k;  // the last one held
    doc->NextGeneration();
  }
}

// No frame is shorter than 20 ms (viewers show shorter ones for about 100 ms), and the last one is
// held for at least --hold milliseconds, 1000 by default, before the loop starts again.
TEST_F(RenderTest, RecordFramesLastAtLeast20msAndTheLastIsHeld) {
  const struct Row {
    int speed;
    std::vector<std::string> hold;
    int frame, last;  // the delays read back, in ms
  } rows[] = {
      {0, {}, 20, 1000},
      {14, {}, 20, 1000},
      {15, {"--hold", "0"}, 20, 20},
      {25, {"--hold", "0"}, 30, 30},
      {120, {"--hold", "2500"}, 120, 2500},
      {1500, {}, 1500, 1500},
  };
  DocumentPtr doc = NewDocument();
  for (const Row& row : rows) {
    doc->m_nSpeed = row.speed;
    WriteDocument(*doc, dir.File("Life1.lif"));
    std::vector<std::string> args = {"record", dir.File("Life1.lif"), "-o", dir.File("life.gif"), "--size",
                                     "60x60",  "--generations",       "2"};
    args.insert(args.end(), row.hold.begin(), row.hold.end());
    const RunResult result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<int> delays;
    GifFrames(dir.File("life.gif"), &delays);
    EXPECT_EQ(delays, (std::vector<int>{row.frame, row.frame, row.last})) << "speed " << row.speed;
  }
}

// On a terminal, one progress line rewritten in place, ended once the last frame is written.
TEST_F(RenderTest, RecordKeepsAProgressLineOnlyOnATerminal) {
  DocumentPtr doc = NewDocument();
  WriteDocument(*doc, dir.File("Life1.lif"));
  for (bool terminal : {false, true}) {
    std::string args[] = {
        "kestrune-cli", "record", dir.File("Life1.lif"), "-o", dir.File("life.gif"), "--generations", "3",
        "--size",       "100x100"};
    char* argv[std::size(args)];
    for (std::size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine(int(std::size(args)), argv, CommandStreams{out, err, terminal}), 0);
    if (!terminal) {
      EXPECT_EQ(err.str(), "");
      continue;
    }
    const std::string progress = err.str();
    EXPECT_EQ(LineCount(progress), 1) << progress;
    EXPECT_EQ(std::count(progress.begin(), progress.end(), '\r'), 4) << progress;
    EXPECT_NE(progress.find("frame 1 of 4"), std::string::npos) << progress;
    EXPECT_EQ(progress.substr(progress.rfind('\r')), "\rrecording " + dir.File("life.gif") + ": frame 4 of 4\n");
  }
}

TEST_F(RenderTest, RecordOfASortIsOneFramePerPause) {
  DocumentPtr doc = NewDocument();
  Prepare(*doc, FALSE);
  doc->m_nSpeed = 50;
  WriteDocument(*doc, dir.File("Sort2.sor"));
  for (bool quick : {false, true}) {
    std::vector<std::string> args = {"record", dir.File("Sort2.sor"), "-o", dir.File("sort.gif"), "--size", "160x90"};
    if (quick) args.push_back("--quick");
    ASSERT_EQ(RunCli(args).status, 0);
    std::vector<int> delays;
    const std::vector<platform::Bitmap> frames = GifFrames(dir.File("sort.gif"), &delays);

    // The same sort on a copy, painting at each pause.
    DocumentPtr copy = ReadDocument(dir.File("Sort2.sor"));
    ScenePainter painter(160, 90);
    std::vector<platform::Bitmap> expected = {painter.Paint(*copy, Scene::sort, FALSE)};
    std::vector<int> pauses = {50};
    const SortCount count = SortDocument(*copy, quick ? SortKind::quick : SortKind::bubble, [&](int ms) {
      expected.push_back(painter.Paint(*copy, Scene::sort, FALSE));
      pauses.push_back(ms);
    });
    ASSERT_EQ(frames.size(), std::size_t(count.Pauses() + 1)) << quick;
    for (std::size_t k = 0; k < frames.size(); ++k) EXPECT_EQ(Difference(frames[k], expected[k]), "") << k;
    EXPECT_EQ(pauses.back(), quick ? 50 : 30);  // the sort's closing pause, held for a second instead
    pauses.back() = 1000;
    EXPECT_EQ(delays, pauses) << quick;
  }
}

}  // namespace
}  // namespace cli_test
