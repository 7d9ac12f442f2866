#pragma once
// The end-to-end tests' X server: a display of its own with openbox beside it, the windows on it
// found, placed, typed into and dragged with xdotool, and screenshots read back.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_process.h"
#include "support/temp_dir.h"

namespace e2e {

using namespace std::chrono_literals;

// An X server of its own (on a display it picks itself) with a window manager beside it, so that
// windows are activated and keys reach them.
class Display {
 public:
  Display() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    // The write end must survive exec for Xvfb to report its display number on it.
    fcntl(fds[1], F_SETFD, 0);
    m_xvfb = std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                                     "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                                            Environment{}, fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    m_name = ":" + number;
    m_wm = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"}, Env());
    // The window manager has taken over once it announces its desktops on the root window.
    for (int i = 0; i < 100 && Run({"xdotool", "get_num_desktops"}, Env()).exitCode != 0; ++i)
      std::this_thread::sleep_for(50ms);
  }

  bool Ready() const { return !m_name.empty(); }
  Environment Env() const { return {"DISPLAY=" + m_name}; }

  // The id of a visible window whose class (how = "--classname") or title (how = "--name", a
  // regular expression) matches, waiting for it up to `limit`.
  std::optional<std::string> WaitForWindow(const std::string& how, const std::string& pattern,
                                           std::chrono::milliseconds limit = 20s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      RunResult found = Run({"xdotool", "search", "--onlyvisible", how, pattern}, Env());
      if (found.exitCode == 0 && !found.output.empty()) return found.output.substr(0, found.output.find('\n'));
      std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
  }
  void Keys(const std::string& keys) const { Run({"xdotool", "key", "--delay", "50", keys}, Env()); }
  // Types text into the window that has the focus.
  void Type(const std::string& text) const { Run({"xdotool", "type", "--delay", "20", text}, Env()); }
  // Moves the pointer to (x, y) in the window: events that give the program an idle pass.
  void PointAt(const std::string& window, int x, int y) const {
    Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y)}, Env());
  }

  // The visible windows whose class matches, with their places and sizes on the screen.
  std::vector<std::pair<std::string, QRect>> Windows(const std::string& classname) const {
    std::vector<std::pair<std::string, QRect>> windows;
    RunResult found = Run({"xdotool", "search", "--onlyvisible", "--classname", classname}, Env());
    std::istringstream ids(found.output);
    for (std::string id; std::getline(ids, id);)
      if (std::optional<QRect> place = Place(id)) windows.emplace_back(id, *place);
    return windows;
  }
  // The window's place and size on the screen (inside the window manager's frame), as the X
  // server has it (xdotool's geometry may count the frame's offset twice).
  std::optional<QRect> Place(const std::string& window) const {
    RunResult info = Run({"xwininfo", "-id", window}, Env());
    if (info.exitCode != 0) return std::nullopt;
    std::istringstream lines(info.output);
    int x = -1, y = -1, w = -1, h = -1;
    for (std::string line; std::getline(lines, line);) {
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string key = line.substr(0, colon);
      const int value = std::atoi(line.c_str() + colon + 1);
      if (key.find("Absolute upper-left X") != std::string::npos) x = value;
      if (key.find("Absolute upper-left Y") != std::string::npos) y = value;
      if (key.find("Width") != std::string::npos) w = value;
      if (key.find("Height") != std::string::npos) h = value;
    }
    if (x < 0 || y < 0 || w <= 0 || h <= 0) return std::nullopt;
    return QRect(x, y, w, h);
  }
  // The height of the caption the window manager puts above the window (0 without one).
  int CaptionHeight(const std::string& window) const {
    RunResult extents = Run({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}, Env());
    const std::size_t eq = extents.output.find('=');
    if (extents.exitCode != 0 || eq == std::string::npos) return 0;
    int left = 0, right = 0, top = 0;
    char comma;
    std::istringstream values(extents.output.substr(eq + 1));
    values >> left >> comma >> right >> comma >> top;
    return top;
  }
  // A press at `from`, the pointer moved in steps to `to`, and the release, in screen coordinates.
  void Drag(QPoint from, QPoint to) const {
    Run({"xdotool", "mousemove", std::to_string(from.x()), std::to_string(from.y())}, Env());
    std::this_thread::sleep_for(100ms);
    Run({"xdotool", "mousedown", "1"}, Env());
    std::this_thread::sleep_for(200ms);
    // A first short move alone, so that a busy program sees the drag begin before the rest of
    // the way arrives (the toolkit folds queued moves into one).
    const QPoint start = from + QPoint(to.x() > from.x() ? 12 : -12, to.y() > from.y() ? 12 : -12);
    Run({"xdotool", "mousemove", std::to_string(start.x()), std::to_string(start.y())}, Env());
    std::this_thread::sleep_for(300ms);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      const QPoint at = from + (to - from) * i / kSteps;
      Run({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y())}, Env());
      std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(100ms);
    Run({"xdotool", "mouseup", "1"}, Env());
  }

  void Click(QPoint at) const {
    Run({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y())}, Env());
    std::this_thread::sleep_for(100ms);
    Run({"xdotool", "click", "1"}, Env());
  }

  void DoubleClick(QPoint at) const {
    Run({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y())}, Env());
    std::this_thread::sleep_for(100ms);
    Run({"xdotool", "click", "--repeat", "2", "--delay", "80", "1"}, Env());
  }

  // Waits up to `limit` until the window has the keyboard focus: keys sent before that go nowhere,
  // which on a loaded machine can take a moment after the window is first shown.
  bool WaitForActive(const std::string& window, std::chrono::milliseconds limit = 10s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      RunResult active = Run({"xdotool", "getactivewindow"}, Env());
      if (active.exitCode == 0 && active.output.substr(0, active.output.find('\n')) == window) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // Presses keys that open a window and waits for it, pressing again (a few times) when the
  // first press was lost; the window's id once it is shown and has the focus.
  std::optional<std::string> OpenWithKeys(const std::string& keys, const std::string& title) const {
    for (int attempt = 0; attempt < 5; ++attempt) {
      Keys(keys);
      if (std::optional<std::string> window = WaitForWindow("--name", title, 4s)) {
        if (WaitForActive(*window)) return window;
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // The ids of the visible windows whose class (how = "--classname") or title ("--name") matches.
  std::vector<std::string> WindowIds(const std::string& how, const std::string& pattern) const {
    std::vector<std::string> ids;
    std::istringstream lines(Run({"xdotool", "search", "--onlyvisible", how, pattern}, Env()).output);
    for (std::string id; std::getline(lines, id);) ids.push_back(id);
    return ids;
  }
  // Waits up to `limit` until exactly `count` such windows show; whether they did.
  bool WaitForWindows(const std::string& how, const std::string& pattern, std::size_t count,
                      std::chrono::milliseconds limit = 20s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (WindowIds(how, pattern).size() == count) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // The whole screen as an image.
  QImage Screenshot(const std::string& path) const {
    Run({"import", "-window", "root", path}, Env());
    return QImage(QString::fromStdString(path));
  }

 private:
  std::string m_name;
  std::unique_ptr<ChildProcess> m_xvfb;
  std::unique_ptr<ChildProcess> m_wm;
};

// Pixels of the screen within a small distance of the colour.
inline int CountNear(const QImage& image, unsigned rgb) {
  int count = 0;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int dr = qRed(row[x]) - int((rgb >> 16) & 0xFF), dg = qGreen(row[x]) - int((rgb >> 8) & 0xFF),
                db = qBlue(row[x]) - int(rgb & 0xFF);
      count += std::abs(dr) <= 8 && std::abs(dg) <= 8 && std::abs(db) <= 8;
    }
  }
  return count;
}

// Pixels in the rectangle darker than the status bar's text threshold: its texts, not its frames.
inline int CountDark(const QImage& image, const QRect& area) {
  int count = 0;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  const QRect inside = area.intersected(img.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb p = img.pixel(x, y);
      count += qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
    }
  return count;
}

// Where the screenshots are kept: KESTRUNE_E2E_SHOTS when set (to look at them; the folder is
// made when missing, so a mistyped one gives shots rather than failed tests), else the test's own
// temporary folder.
inline std::string ShotPath(const TempDir& dir, const std::string& name) {
  const char* keep = std::getenv("KESTRUNE_E2E_SHOTS");
  if (!keep || !*keep) return dir.File(name);
  std::error_code error;
  std::filesystem::create_directories(keep, error);
  return (std::filesystem::path(keep) / name).string();
}

}  // namespace e2e
