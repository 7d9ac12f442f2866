// A window showing each scene, as it appears on the screen: its widget's rendering must be the back
// buffer, and is saved as a PNG (to $KESTRUNE_SCREENSHOT_DIR, else ./screenshots) for people to look at.
#include <QDir>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "doc/board_size.h"
#include "platform/win32/window_testing.h"
#include "presenter_fixture.h"

namespace {

using draw_test::PresenterTest;
using draw_test::TestWindow;

QString ScreenshotDir() {
  const char* dir = std::getenv("KESTRUNE_SCREENSHOT_DIR");
  return QString::fromUtf8(dir && *dir ? dir : "screenshots");
}

// What the window's widget puts on the screen, compared with the back buffer and saved.
void ExpectOnScreenAndSave(TestWindow& window, CDirectXDraw& draw, const char* name) {
  platform::Bitmap shot = platform::GrabClientForTesting(window.hwnd());
  const platform::Bitmap back = draw_test::BackBuffer(draw);
  ASSERT_EQ(shot.width, back.width);
  ASSERT_EQ(shot.height, back.height);
  long different = 0;
  for (int y = 0; y < back.height; ++y)
    for (int x = 0; x < back.width; ++x) different += shot.At(x, y) != back.At(x, y);
  EXPECT_EQ(different, 0);
  ASSERT_TRUE(QDir().mkpath(ScreenshotDir()));
  const QImage image(reinterpret_cast<const uchar*>(shot.pixels.data()), shot.width, shot.height,
                     qsizetype(shot.width) * 4, QImage::Format_RGB32);
  EXPECT_TRUE(image.save(ScreenshotDir() + "/" + name + ".png"));
}

// A fixed sequence of draws in 0..32767 from a seed, so that each scene's picture is the same in
// every run (the generator the run-time library uses: state * 214013 + 2531011).
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : m_state(seed) {}
  int Next() {
    m_state = m_state * 214013u + 2531011u;
    return int((m_state >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t m_state;
};

using ScreenshotTest = PresenterTest;

TEST_F(ScreenshotTest, LifeScene) {
  TestWindow window(620, 540);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  std::vector<BYTE> cells(kCellCount, 0);
  Draws draws(7);
  for (BYTE& cell : cells) cell = draws.Next() % 3 == 0;
  RECT rc = window.ClientRect();
  draw.DrawLife(cells.data(), RGB(0, 192, 64), &rc, TRUE);
  draw.Present();
  ExpectOnScreenAndSave(window, draw, "life_scene");
}

TEST_F(ScreenshotTest, LifeSceneWithoutGridLines) {
  TestWindow window(625, 500);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  std::vector<BYTE> cells(kCellCount, 0);
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) cells[std::size_t(x) * kGridSize + std::size_t(y)] = (x + y) % 7 == 0 || x == y;
  RECT rc = window.ClientRect();
  draw.DrawLife(cells.data(), RGB(0, 192, 64), &rc, FALSE);
  draw.Present();
  ExpectOnScreenAndSave(window, draw, "life_scene_no_grid");
}

TEST_F(ScreenshotTest, SortScene) {
  TestWindow window(600, 450);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  int values[30];
  Draws draws(3);
  for (int& v : values) v = draws.Next() % 29 + 1;
  RECT rc = window.ClientRect();
  draw.DrawSort(values, RGB(0, 0, 255), &rc);
  draw.Present();
  ExpectOnScreenAndSave(window, draw, "sort_scene");
}

}  // namespace
