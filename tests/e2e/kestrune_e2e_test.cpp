// The real program on a real X server: it starts with an empty main window, File > New opens
// Sort and Life documents whose views show their scenes on the screen, the status bar's CAP
// pane follows the X keyboard's Caps Lock, the toolbar floats with a caption and docks again on
// an edge of the client area, and a running view's new cells reach the screen and show again
// where a dialog uncovers them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_process.h"
#include "support/temp_dir.h"
#include "x_display.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The scenes' default colours as the screen shows them (0xRRGGBB).
constexpr unsigned kSortBars = 0xFF0A50;
constexpr unsigned kLifeCells = 0x0AFF50;

// Waits until a screenshot shows at least `minimum` pixels of the colour; the last screenshot.
QImage WaitForColour(const Display& display, const std::string& path, unsigned rgb, int minimum) {
  QImage shot;
  for (int i = 0; i < 50; ++i) {
    shot = display.Screenshot(path);
    if (!shot.isNull() && CountNear(shot, rgb) >= minimum) break;
    std::this_thread::sleep_for(200ms);
  }
  return shot;
}

// The smallest rectangle that holds every pixel of exactly the colour.
QRect AreaOf(const QImage& image, unsigned rgb) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  QRect area;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((row[x] & 0xFFFFFF) == rgb) area |= QRect(x, y, 1, 1);
  }
  return area;
}

// The real program on a display of its own beside a window manager, its settings in the test's
// temporary folder. Start skips the test when a tool it needs is missing and fails it when the
// program's main window does not appear or become active; a test goes on only when neither
// happened.
class EndToEnd : public ::testing::Test {
 protected:
  // arguments: the program's command line after its name.
  void Start(std::initializer_list<const char*> moreTools = {}, const std::vector<std::string>& arguments = {}) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "import"})
      if (FindProgram(tool).empty()) GTEST_SKIP() << tool << " is not installed";
    for (const char* tool : moreTools)
      if (FindProgram(tool).empty()) GTEST_SKIP() << tool << " is not installed";
    ASSERT_TRUE(std::filesystem::exists(KESTRUNE_BINARY)) << KESTRUNE_BINARY;
    display = std::make_unique<Display>();
    ASSERT_TRUE(display->Ready()) << "Xvfb did not start";
    Environment env = display->Env();
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_CONFIG_HOME=" + dir.File("config"));
    // No session bus: a Kestrune of the developer's own session must not take over the test's start.
    env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir.File("no-bus"));
    std::vector<std::string> command{KESTRUNE_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    program = std::make_unique<ChildProcess>(command, env);
    mainWindow = display->WaitForWindow("--classname", "kestrune");
    ASSERT_TRUE(mainWindow) << "the main window did not appear";
    display->WaitForActive(*mainWindow);
  }
  bool Started() const { return !IsSkipped() && !HasFailure(); }

  TempDir dir;
  std::unique_ptr<Display> display;
  std::unique_ptr<ChildProcess> program;  // ended before its display
  std::optional<std::string> mainWindow;
};

TEST_F(EndToEnd, FileNewOpensSortAndLifeDocumentsThatShowTheirScenes) {
  Start();  // OpenWithKeys presses again if the first keys were lost
  if (!Started()) return;

  // An empty workspace: neither scene anywhere.
  const QImage empty = display->Screenshot(ShotPath(dir, "empty.png"));
  ASSERT_FALSE(empty.isNull());
  EXPECT_EQ(CountNear(empty, kSortBars), 0);
  EXPECT_EQ(CountNear(empty, kLifeCells), 0);

  // File > New: the chooser opens with Sort selected; Return takes it.
  ASSERT_TRUE(display->OpenWithKeys("ctrl+n", "^New$")) << "the chooser did not appear";
  display->Keys("Return");
  const QImage sort = WaitForColour(*display, ShotPath(dir, "sort.png"), kSortBars, 2000);
  EXPECT_GE(CountNear(sort, kSortBars), 2000) << "no Sort bars on the screen";

  // Then Life, the second entry.
  ASSERT_TRUE(display->OpenWithKeys("ctrl+n", "^New$")) << "the chooser did not appear again";
  display->Keys("Down");
  display->Keys("Return");
  const QImage life = WaitForColour(*display, ShotPath(dir, "life.png"), kLifeCells, 500);
  EXPECT_GE(CountNear(life, kLifeCells), 500) << "no Life cells on the screen";

  EXPECT_TRUE(program->Running()) << "the program ended";
}

TEST_F(EndToEnd, TheCapPaneShowsWhileCapsLockIsOnAndIsBlankOtherwise) {
  Start();
  if (!Started()) return;
  const std::optional<QRect> frame = display->Place(*mainWindow);
  ASSERT_TRUE(frame);
  // The indicators: the right end of the status bar, at the bottom of an empty workspace.
  const QRect indicators(frame->right() - 200, frame->bottom() - 60, 200, 60);

  // Each press changes the lock; the pane follows at the program's next idle pass, which the
  // pointer's moves bring even if the key went elsewhere.
  struct Step {
    const char* shot;
    bool on;
  } steps[] = {{"locks-off.png", false}, {"caps-on.png", true}, {"caps-off.png", false}};
  int blank = -1;
  for (const Step& step : steps) {
    if (blank >= 0) display->Keys("Caps_Lock");
    int dark = -1;
    for (int i = 0; i < 50; ++i) {
      display->PointAt(*mainWindow, 300 + i % 2, 300);
      const QImage shot = display->Screenshot(ShotPath(dir, step.shot));
      dark = shot.isNull() ? -1 : CountDark(shot, indicators);
      if (blank < 0 || (step.on ? dark > blank + 20 : dark <= blank)) break;
      std::this_thread::sleep_for(100ms);
    }
    if (blank < 0) {
      blank = dark;
      ASSERT_GE(blank, 0) << "no screenshot";
      continue;
    }
    if (step.on)
      EXPECT_GT(dark, blank + 20) << "no CAP in the status bar";
    else
      EXPECT_LE(dark, blank) << "CAP stayed in the status bar";
  }
  EXPECT_TRUE(program->Running()) << "the program ended";
}

// The toolbar dragged off the top floats as a tool window with a caption; dropped over the menu
// bar it goes on floating, and dragged by its caption to the left edge of the client area it
// docks there; floated off again, a double click on its caption docks it back there.
TEST_F(EndToEnd, TheFloatingToolbarHasACaptionAndDocksOnlyOnAnEdgeOfTheClientArea) {
  Start({"xprop", "xwininfo"});
  if (!Started()) return;
  const std::optional<QRect> frame = display->Place(*mainWindow);
  ASSERT_TRUE(frame);

  // Waits until the program shows `count` windows; the one that is not the main window, if any.
  auto waitForWindows = [&](std::size_t count) -> std::optional<std::pair<std::string, QRect>> {
    std::vector<std::pair<std::string, QRect>> windows;
    for (int i = 0; i < 100; ++i) {
      windows = display->Windows("kestrune");
      if (windows.size() == count) break;
      std::this_thread::sleep_for(100ms);
    }
    if (windows.size() != count) return std::nullopt;
    for (const auto& window : windows)
      if (window.first != *mainWindow) return window;
    return std::pair<std::string, QRect>{};
  };

  // The grip at the left end of the docked bar, below the menu bar. A drag that a busy program
  // took for a click is made again.
  const QPoint grip = frame->topLeft() + QPoint(6, 40);
  std::optional<std::pair<std::string, QRect>> floating;
  for (int attempt = 0; attempt < 5 && !floating; ++attempt) {
    display->Drag(grip, frame->center());
    floating = waitForWindows(2);
  }
  display->Screenshot(ShotPath(dir, "toolbar-floating.png"));
  ASSERT_TRUE(floating) << "the toolbar did not float as a window of its own";
  EXPECT_GT(display->CaptionHeight(floating->first), 0) << "the floating toolbar has no caption";
  const QPoint caption = floating->second.topLeft() + QPoint(40, -display->CaptionHeight(floating->first) / 2);

  // Over the menu bar: still floating.
  const QPoint menuBar(frame->center().x(), frame->top() + 10);
  display->Drag(caption, menuBar);
  std::this_thread::sleep_for(500ms);
  floating = waitForWindows(2);
  display->Screenshot(ShotPath(dir, "toolbar-over-menu.png"));
  ASSERT_TRUE(floating) << "dropped over the menu bar, the toolbar docked or vanished";

  // Onto the left edge of the client area: docked, no window of its own any more.
  const QPoint held = floating->second.topLeft() + QPoint(40, -display->CaptionHeight(floating->first) / 2);
  display->Drag(held, QPoint(frame->left() + 4, frame->center().y()));
  ASSERT_TRUE(waitForWindows(1)) << "the toolbar did not dock on the left";
  display->Screenshot(ShotPath(dir, "toolbar-left.png"));

  // Off the left side by its grip (at the top of the bar that now stands upright), then a double
  // click on its caption: docked back on the left.
  const QPoint leftGrip = frame->topLeft() + QPoint(19, 25);
  floating.reset();
  for (int attempt = 0; attempt < 5 && !floating; ++attempt) {
    display->Drag(leftGrip, frame->center());
    floating = waitForWindows(2);
  }
  ASSERT_TRUE(floating) << "the toolbar did not float off the left side";
  const QPoint title = floating->second.topLeft() + QPoint(40, -display->CaptionHeight(floating->first) / 2);
  display->DoubleClick(title);
  EXPECT_TRUE(waitForWindows(1)) << "a double click on the caption did not dock the toolbar";
  display->Screenshot(ShotPath(dir, "toolbar-docked-back.png"));
  EXPECT_TRUE(program->Running()) << "the program ended";
}

// A Life 1.05 file named on the command line opens as a new Life document showing its cells;
// File > Save asks where, and saves a document there, the pattern file left as it was.
TEST_F(EndToEnd, ALife105FileOpensAsALifeDocumentAndSavesElsewhere) {
  const std::string pattern = dir.File("acorn.lif");
  const std::string acorn = "#Life 1.05\n#D Acorn\n#N\n#P -3 -1\n.*\n...*\n**..***\n";
  { std::ofstream(pattern, std::ios::binary) << acorn; }
  Start({}, {pattern});
  if (!Started()) return;
  ASSERT_TRUE(display->WaitForWindow("--name", "acorn\\.lif")) << "no window titled by the file's name";
  const QImage shown = WaitForColour(*display, ShotPath(dir, "acorn.png"), kLifeCells, 100);
  const int cells = CountNear(shown, kLifeCells);
  EXPECT_GE(cells, 100) << "the acorn's cells are not on the screen";
  EXPECT_LT(cells, 20000) << "more than the acorn's seven cells are alive";

  const std::string saved = dir.File("saved.lif");
  ASSERT_TRUE(display->OpenWithKeys("ctrl+s", "^Save As$")) << "Save did not ask where";
  display->Keys("ctrl+a");
  display->Type(saved);
  display->Keys("Return");
  // A document: the delay and two colours, 30 values, the cells column by column, the grid flag.
  constexpr std::size_t kCellsAt = 4 * 3 + 4 * 30, kBoard = 50, kDocument = kCellsAt + kBoard * kBoard + 4;
  for (int i = 0; i < 100 && !(std::filesystem::exists(saved) && std::filesystem::file_size(saved) == kDocument); ++i)
    std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(std::filesystem::exists(saved)) << "nothing was saved";
  std::ifstream in(saved, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(bytes.size(), kDocument);
  std::vector<std::pair<int, int>> live;
  for (int x = 0; x < int(kBoard); ++x)
    for (int y = 0; y < int(kBoard); ++y)
      if (bytes[kCellsAt + std::size_t(x) * kBoard + std::size_t(y)] != 0) live.emplace_back(x, y);
  EXPECT_EQ(live,
            (std::vector<std::pair<int, int>>{{22, 26}, {23, 24}, {23, 26}, {25, 25}, {26, 26}, {27, 26}, {28, 26}}));
  std::ifstream again(pattern, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), acorn) << "the pattern file changed";
  EXPECT_TRUE(program->Running()) << "the program ended";
}

// A Life view's cells that change while it runs reach the screen, and the part of the view that a
// dialog covered shows them again as they were once the dialog is gone.
TEST_F(EndToEnd, ARunningLifeViewShowsItsNewCellsAndShowsThemAgainWhenUncovered) {
  const std::string pattern = dir.File("acorn.lif");
  { std::ofstream(pattern, std::ios::binary) << "#Life 1.05\n#P -3 -1\n.*\n...*\n**..***\n"; }
  Start({"xwininfo"}, {pattern});
  if (!Started()) return;
  ASSERT_TRUE(display->WaitForWindow("--name", "acorn\\.lif")) << "no window titled by the file's name";
  const int before = CountNear(WaitForColour(*display, ShotPath(dir, "acorn-start.png"), kLifeCells, 100), kLifeCells);
  const std::optional<QRect> frame = display->Place(*mainWindow);
  ASSERT_TRUE(frame);

  // The toolbar's Start and Stop buttons, in the row below the menu bar.
  const QPoint start = frame->topLeft() + QPoint(233, 37), stop = start + QPoint(32, 0);
  display->Click(start);
  std::this_thread::sleep_for(1500ms);
  display->Click(stop);
  std::this_thread::sleep_for(500ms);
  const QImage ran = display->Screenshot(ShotPath(dir, "acorn-ran.png"));
  // The acorn grows for hundreds of generations: many more cells than its seven.
  ASSERT_GT(CountNear(ran, kLifeCells), 3 * before) << "the cells that changed did not reach the screen";

  // The dialog over the middle of the cells, then gone again.
  const QRect cells = AreaOf(ran, kLifeCells);
  display->Keys("alt+h");
  std::this_thread::sleep_for(300ms);
  const std::optional<std::string> about = display->OpenWithKeys("a", "^About Kestrune$");
  ASSERT_TRUE(about) << "Help > About did not open";
  e2e::Run({"xdotool", "windowmove", *about, std::to_string(cells.center().x() - 60),
            std::to_string(cells.center().y() - 40)},
           display->Env());
  std::this_thread::sleep_for(500ms);
  const std::optional<QRect> covered = display->Place(*about);
  ASSERT_TRUE(covered);
  ASSERT_TRUE(covered->intersects(cells)) << "the dialog is not over the cells";
  display->Screenshot(ShotPath(dir, "acorn-covered.png"));
  display->Keys("Escape");
  ASSERT_TRUE(display->WaitForWindows("--name", "^About Kestrune$", 0)) << "the dialog did not close";
  std::this_thread::sleep_for(500ms);
  const QImage uncovered = display->Screenshot(ShotPath(dir, "acorn-uncovered.png"));
  const QRect part = covered->intersected(*frame);
  EXPECT_EQ(uncovered.copy(part), ran.copy(part)) << "the uncovered part does not show the view as it was";
  EXPECT_TRUE(program->Running()) << "the program ended";
}

}  // namespace
}  // namespace e2e
