// The real program in a desktop session: what it answers without a window, a missing display,
// the signals that end a session, one instance per session bus, and the lock keys under a Wayland
// compositor (weston, drawn in the test's X server, which xdotool drives).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLibraryInfo>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "support/temp_dir.h"
#include "x_display.h"

namespace e2e_session {
namespace {

using e2e::ChildProcess;
using e2e::CountDark;
using e2e::Display;
using e2e::Environment;
using e2e::FindProgram;
using e2e::RunResult;
using e2e::ShotPath;
using namespace std::chrono_literals;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A document of the fixed layout (a glider on the Life board), written to path.
void WriteDocument(const std::string& path) {
  std::string bytes;
  auto put32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += char((v >> (8 * i)) & 0xFF);
  };
  put32(20), put32(0x0050FF0A), put32(0x00500AFF);
  for (int i = 0; i < 30; ++i) put32(std::uint32_t(1 + (7 * i) % 29));
  std::string cells(2500, '\0');
  for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
    cells[std::size_t(24 + x) * 50 + std::size_t(24 + y)] = 1;
  bytes += cells;
  put32(0);
  std::ofstream(path, std::ios::binary) << bytes;
}

// The recent-file list as the program writes its settings under XDG_CONFIG_HOME.
std::string Settings(const std::string& configHome) {
  return ReadAll(configHome + "/Local AppWizard-Generated Applications/Kestrune.conf");
}

// Each start in these tests sees no session bus unless it is given one: a Kestrune of the
// developer's own session must not take the tests' files.
Environment NoBus(const TempDir& dir) { return {"DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir.File("no-bus")}; }

Environment Joined(Environment a, const Environment& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool HaveTools(std::initializer_list<const char*> tools, std::string& missing) {
  for (const char* tool : tools)
    if (FindProgram(tool).empty()) {
      missing = tool;
      return false;
    }
  return true;
}

TEST(Session, HelpVersionAndAMissingDisplayAnswerWithoutAWindow) {
  TempDir dir;
  struct Case {
    std::vector<std::string> arguments;
    Environment environment;  // after DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed
    int exitCode;
    const char* output;       // standard output, whole
    const char* errorPrefix;  // of standard error's one line; null: standard error stays empty
  } cases[] = {
      {{"--version"}, {}, 0, "Kestrune 1.0.0.1\n", nullptr},
      {{"Glider.lif", "--version"}, {}, 0, "Kestrune 1.0.0.1\n", nullptr},
      {{}, {}, 1, "", "kestrune: cannot open a display: could not connect to display"},
      {{"Glider.lif"},
       {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + dir.File("no-compositor")},
       1,
       "",
       "kestrune: cannot open a display: "},
  };
  for (const Case& c : cases) {
    const std::string errors = dir.File("stderr");
    std::vector<std::string> argv{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
    argv.insert(argv.end(), c.environment.begin(), c.environment.end());
    argv.insert(argv.end(), {"sh", "-c", "exec \"$0\" \"$@\" 2>\"" + errors + "\"", KESTRUNE_BINARY});
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const RunResult result = e2e::Run(argv, NoBus(dir));
    const std::string error = ReadAll(errors);
    const std::string what = testing::PrintToString(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << what << ": " << error;
    EXPECT_EQ(result.output, c.output) << what;
    if (c.errorPrefix == nullptr) {
      EXPECT_EQ(error, "") << what;
    } else {
      EXPECT_EQ(error.rfind(c.errorPrefix, 0), 0u) << what << ": " << error;
      EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << what << ": " << error;
    }
  }
  // The help names the options it answers, and the files.
  const RunResult help = e2e::Run({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", KESTRUNE_BINARY, "--help"}, {});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.output.rfind("Usage: kestrune [FILE...]\n", 0), 0u) << help.output;
  for (const char* option : {"--help", "--version", "/p FILE"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

// SIGTERM, SIGINT and SIGHUP end the program as File > Exit does: it exits with status 0 and its
// recent-file list, holding the document it opened, is written.
TEST(Session, EndSignalsWriteTheRecentFileListAsFileExitDoes) {
  std::string missing;
  if (!HaveTools({"Xvfb", "openbox", "xdotool"}, missing)) GTEST_SKIP() << missing << " is not installed";
  TempDir dir;
  Display x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string document = dir.File("Glider.lif");
  WriteDocument(document);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const std::string config = dir.File("config-" + std::to_string(signal));
    ChildProcess program({KESTRUNE_BINARY, document},
                         Joined(Joined(x.Env(), NoBus(dir)), {"QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + config}));
    ASSERT_TRUE(x.WaitForWindows("--name", "Glider\\.lif", 1)) << "signal " << signal << ": no window";
    EXPECT_EQ(program.SignalAndWait(signal, 15s), 0) << "signal " << signal;
    EXPECT_NE(Settings(config).find("File1=" + document), std::string::npos)
        << "signal " << signal << ": " << Settings(config);
  }
}

// Under one session bus, a later start hands all its files (a relative name among them) to the
// first, which opens each as a document of its own; the later start ends at once with status 0
// and no second main window shows, with files or without. The first's recent-file list then
// holds both files.
TEST(Session, ASecondStartHandsItsFilesToTheFirstOnTheSessionBus) {
  std::string missing;
  if (!HaveTools({"Xvfb", "openbox", "xdotool", "dbus-run-session"}, missing))
    GTEST_SKIP() << missing << " is not installed";
  TempDir dir;
  Display x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string life = dir.File("Glider.lif"), sort = dir.File("Sort1.sor");
  WriteDocument(life);
  WriteDocument(sort);
  const std::string config = dir.File("config"), started = dir.File("started");
  const Environment env = Joined(x.Env(), {"QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + config});
  // The first start records its process id and its bus, then becomes the program.
  const std::string script =
      "printf '%s\\n%s\\n' \"$$\" \"$DBUS_SESSION_BUS_ADDRESS\" >\"$0.part\" && mv \"$0.part\" \"$0\" && exec \"$1\"";
  ChildProcess first({"dbus-run-session", "--", "sh", "-c", script, started, KESTRUNE_BINARY}, env);
  ASSERT_TRUE(x.WaitForWindows("--classname", "kestrune", 1)) << "the first start shows no window";
  std::istringstream record(ReadAll(started));
  pid_t pid = 0;
  std::string bus;
  record >> pid >> bus;
  ASSERT_GT(pid, 0);
  ASSERT_FALSE(bus.empty());

  // A start without files only brings the first to the front, and ends.
  const Environment onBus = Joined(env, {"DBUS_SESSION_BUS_ADDRESS=" + bus});
  EXPECT_EQ(e2e::Run({KESTRUNE_BINARY}, onBus).exitCode, 0) << "a start without files did not end by itself";
  EXPECT_EQ(x.WindowIds("--classname", "kestrune").size(), 1u) << "a start without files shows a window";

  const RunResult second =
      e2e::Run({"sh", "-c", "cd \"$0\" && exec \"$1\" Glider.lif \"$2\"", dir.File(""), KESTRUNE_BINARY, sort}, onBus);
  EXPECT_EQ(second.exitCode, 0) << "the second start did not end by itself";
  // The last file opened is the active document, named in the main window's caption.
  EXPECT_TRUE(x.WaitForWindows("--name", "Sort1\\.sor", 1)) << "the first instance did not open the files";
  EXPECT_EQ(x.WindowIds("--classname", "kestrune").size(), 1u) << "a second main window shows";
  x.Screenshot(ShotPath(dir, "handed-over.png"));

  ASSERT_EQ(kill(pid, SIGTERM), 0);
  for (int i = 0; i < 150 && first.Running(); ++i) std::this_thread::sleep_for(100ms);
  const std::string settings = Settings(config);
  EXPECT_NE(settings.find("=" + life + "\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("=" + sort + "\n"), std::string::npos) << settings;
}

TEST(Session, WithoutASessionBusEachStartRunsAlone) {
  std::string missing;
  if (!HaveTools({"Xvfb", "openbox", "xdotool"}, missing)) GTEST_SKIP() << missing << " is not installed";
  TempDir dir;
  Display x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const Environment env =
      Joined(Joined(x.Env(), NoBus(dir)), {"QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + dir.File("config")});
  ChildProcess first({KESTRUNE_BINARY}, env);
  ASSERT_TRUE(x.WaitForWindows("--classname", "kestrune", 1));
  ChildProcess second({KESTRUNE_BINARY}, env);
  EXPECT_TRUE(x.WaitForWindows("--classname", "kestrune", 2)) << "the second start did not run on its own";
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(second.Running());
}

// Under weston (its X11 output inside the test's X server, its kiosk shell giving the program the
// whole output), the status bar's CAP and NUM follow the locks the compositor reports: each press
// of Caps Lock or Num Lock changes the text in the indicators, and the last two presses bring them
// back to blank.
TEST(Session, UnderWestonTheLockIndicatorsFollowTheCompositor) {
  std::string missing;
  if (!HaveTools({"Xvfb", "openbox", "xdotool", "import", "xwininfo", "weston"}, missing))
    GTEST_SKIP() << missing << " is not installed";
  const std::filesystem::path plugin =
      std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms" /
      "libqwayland-generic.so";
  if (!std::filesystem::exists(plugin)) GTEST_SKIP() << "Qt's Wayland plugin is not installed: " << plugin;
  TempDir dir;
  Display x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string runtime = dir.File("runtime");
  std::filesystem::create_directory(runtime);
  chmod(runtime.c_str(), 0700);
  const Environment wayland{"XDG_RUNTIME_DIR=" + runtime, "WAYLAND_DISPLAY=kestrune-e2e"};
  ChildProcess weston({"weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--socket=kestrune-e2e",
                       "--width=800", "--height=600", "--idle-time=0"},
                      Joined(x.Env(), wayland));
  for (int i = 0; i < 100 && !std::filesystem::exists(runtime + "/kestrune-e2e"); ++i)
    std::this_thread::sleep_for(100ms);
  const std::vector<std::string> output = x.WindowIds("--classname", "weston");
  if (!std::filesystem::exists(runtime + "/kestrune-e2e") || output.empty()) GTEST_SKIP() << "weston cannot start";
  const std::optional<QRect> place = x.Place(output.front());
  ASSERT_TRUE(place);
  e2e::Run({"xdotool", "windowactivate", "--sync", output.front()}, x.Env());

  ChildProcess program({KESTRUNE_BINARY},
                       Joined(Joined(wayland, NoBus(dir)),
                              {"QT_QPA_PLATFORM=wayland", "DISPLAY=", "XDG_CONFIG_HOME=" + dir.File("config")}));
  // The status bar's "Ready" at the bottom left shows the program is drawn.
  const QRect ready(place->left(), place->bottom() - 30, 120, 30);
  const QRect indicators(place->right() - 200, place->bottom() - 30, 200, 30);
  // Drawn means "Ready" shows and the indicators are no longer the output's dark background; a
  // busy machine may show the one before the other, so the blank indicators are counted only once
  // two shots in a row agree.
  const int wholeIndicators = indicators.width() * indicators.height();
  QImage shot;
  for (int i = 0; i < 100; ++i) {
    shot = x.Screenshot(ShotPath(dir, "weston-start.png"));
    if (!shot.isNull() && CountDark(shot, ready) > 20 && CountDark(shot, indicators) < wholeIndicators / 2) break;
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_GT(CountDark(shot, ready), 20) << "the program did not show under weston";
  int blank = CountDark(shot, indicators);
  ASSERT_LT(blank, wholeIndicators / 2) << "the status bar's indicators were not drawn under weston";
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(200ms);
    const QImage again = x.Screenshot(ShotPath(dir, "weston-start.png"));
    if (again.isNull()) continue;
    const int now = CountDark(again, indicators);
    if (now == blank) break;
    blank = now;
  }

  struct Step {
    const char* key;
    const char* shot;
    int locks;  // how many of CAP and NUM show after the press
  } steps[] = {{"Caps_Lock", "weston-caps.png", 1},
               {"Num_Lock", "weston-caps-num.png", 2},
               {"Caps_Lock", "weston-num.png", 1},
               {"Num_Lock", "weston-none.png", 0}};
  int before = blank;
  for (const Step& step : steps) {
    x.Keys(step.key);
    int dark = -1;
    for (int i = 0; i < 50; ++i) {
      shot = x.Screenshot(ShotPath(dir, step.shot));
      dark = shot.isNull() ? -1 : CountDark(shot, indicators);
      if (step.locks == 0 ? dark == blank
                          : (step.locks == 2 ? dark > before + 20 : dark != before && dark > blank + 20))
        break;
      std::this_thread::sleep_for(100ms);
    }
    if (step.locks == 0)
      EXPECT_EQ(dark, blank) << step.key << ": the indicators did not go blank";
    else if (step.locks == 2)
      EXPECT_GT(dark, before + 20) << step.key << ": the second indicator did not show";
    else
      EXPECT_TRUE(dark != before && dark > blank + 20) << step.key << ": " << dark << " dark pixels";
    before = dark;
  }
  EXPECT_TRUE(program.Running()) << "the program ended";
}

}  // namespace
}  // namespace e2e_session
