// The blit of the back buffer onto the window, lost surfaces, and a presenter that is not ready.
#include <array>

#include "doc/board_size.h"
#include "platform/ddraw/ddraw.h"
#include "platform/win32/window_testing.h"
#include "presenter_fixture.h"

namespace {

using draw_test::FillBackBuffer;
using draw_test::MessageBoxes;
using draw_test::PresenterTest;
using draw_test::TestWindow;
using platform::ddraw::Step;

// Pixels hold red in the high colour byte, while a COLORREF holds it in the lowest: RGB(255, 0, 0)
// is 0x000000FF.
constexpr std::uint32_t kRed = 0x00FF0000;

using Box = std::array<LONG, 4>;  // left, top, right, bottom

// The area of the image holding `pixel` when it is one rectangle, else {-1, -1, -1, -1}.
Box AreaOf(const platform::Bitmap& image, std::uint32_t pixel) {
  // Starts inside out, so the first matching pixel sets all four sides. Right and bottom are
  // exclusive, hence the + 1 below.
  RECT box{image.width, image.height, 0, 0};
  long count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) == pixel) {
        ++count;
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
               std::max<LONG>(box.bottom, y + 1)};
      }
  // An image without the pixel gives an empty box, which a caller can tell from the -1 box of a
  // scattered area.
  if (count == 0) return {0, 0, 0, 0};
  // The box is filled exactly when the count equals its area: two pixels on the diagonal of a 2 by
  // 2 box give 2 against 4, so the result is -1.
  if (count != long(box.right - box.left) * (box.bottom - box.top)) return {-1, -1, -1, -1};
  return {box.left, box.top, box.right, box.bottom};
}

// Counts calls since the last ResetForTesting, so a test resets after Init to see only what
// Present did.
int Count(const std::string& name) {
  int n = 0;
  for (const auto& call : platform::ddraw::Calls()) n += call.name == name;
  return n;
}

using PresentTest = PresenterTest;

TEST_F(PresentTest, TheWholeBackBufferLandsOnTheWindow) {
  TestWindow window(240, 150);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  FillBackBuffer(draw, kRed);
  platform::ddraw::ResetForTesting();
  draw.Present();
  EXPECT_EQ(AreaOf(window.Shown(), kRed), (Box{0, 0, 240, 150}));
  EXPECT_EQ(Count("Blt"), 1);
}

TEST_F(PresentTest, AfterAResizeWithoutInitTheBlitKeepsTheSizeOfTheLastInit) {
  TestWindow window(200, 120);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  // The window grows but the presenter keeps its 200 by 120 size until the next Init. AreaOf also
  // proves that no red lands in the new strip to the right and below.
  platform::ResizeWindowFrameForTesting(window.hwnd(), 300, 180);
  ASSERT_EQ(window.Shown().width, 300);
  FillBackBuffer(draw, kRed);
  draw.Present();
  EXPECT_EQ(AreaOf(window.Shown(), kRed), (Box{0, 0, 200, 120}));
}

// Both counts cover one Present call, and blits includes the first attempt.
struct BlitCase {
  const char* name;
  void (*plan)();
  int blits;
  int restores;
  bool shown;  // the back buffer reached the window
};

// A lost blit restores both surfaces before the repeat, a busy one just repeats, and any other
// failure ends at once. The last failed blit is not followed by a restore: with a bound of 3, a
// permanent loss would give 4 blits and 6 restores.
const BlitCase kBlitCases[] = {
    {"plain", [] {}, 1, 0, true},
    {"lost once", [] { platform::ddraw::LoseAllSurfaces(); }, 2, 2, true},
    // Restoring does not help: give up after the bound, so that the display-change message is reached.
    {"lost for good", [] { platform::ddraw::LoseAllSurfaces(1000); }, 1 + CDirectXDraw::kMaxBlitRepeats,
     2 * CDirectXDraw::kMaxBlitRepeats, false},
    {"still drawing twice", [] { platform::ddraw::FailStep(Step::Blt, DDERR_WASSTILLDRAWING, 2); }, 3, 0, true},
    {"still drawing for good", [] { platform::ddraw::FailStep(Step::Blt, DDERR_WASSTILLDRAWING, -1); },
     1 + CDirectXDraw::kMaxBlitRepeats, 0, false},
    {"other failure", [] { platform::ddraw::FailStep(Step::Blt, DDERR_GENERIC, 1); }, 1, 0, false},
};

class BlitResultTest : public PresenterTest, public ::testing::WithParamInterface<BlitCase> {};

TEST_P(BlitResultTest, RepeatsOnlyLostAndBusyBlitsAndOnlyBoundedly) {
  const BlitCase& c = GetParam();
  TestWindow window(120, 80);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  FillBackBuffer(draw, kRed);
  platform::ddraw::ResetForTesting();
  // The plan comes last: a reset after it would drop the planned failure, and the calls of Init or
  // FillBackBuffer could use it up or meet lost surfaces.
  c.plan();
  draw.Present();
  EXPECT_EQ(Count("Blt"), c.blits);
  EXPECT_EQ(Count("Restore"), c.restores);
  // Compares two truth values, so a case with shown false fails if the red fills the window after
  // all.
  EXPECT_EQ(AreaOf(window.Shown(), kRed) == (Box{0, 0, 120, 80}), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Results, BlitResultTest, ::testing::ValuesIn(kBlitCases), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores, so "lost once" becomes "lost_once".
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST_F(PresentTest, ALostSurfaceRestoresThePrimaryThenTheBackBufferAndBlitsAgain) {
  TestWindow window(120, 80);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  FillBackBuffer(draw, kRed);
  platform::ddraw::ResetForTesting();
  platform::ddraw::LoseAllSurfaces();
  draw.Present();
  std::vector<std::pair<std::string, const void*>> calls;
  for (const auto& call : platform::ddraw::Calls())
    if (call.name == "Blt" || call.name == "Restore") calls.emplace_back(call.name, call.object);
  // Read after Present and still equal to the recorded objects, since Restore revives a surface in
  // place and does not replace it.
  const void* primary = draw.m_pPrimary;
  const void* back = draw.m_pBack;
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, const void*>>{
                       {"Blt", primary}, {"Restore", primary}, {"Restore", back}, {"Blt", primary}}));
  // Relies on the test platform keeping the pixels through Restore; DirectDraw itself does not
  // promise the contents of a restored surface.
  EXPECT_EQ(AreaOf(window.Shown(), kRed), (Box{0, 0, 120, 80}));
}

// A presenter that is not ready touches neither DirectDraw nor GDI nor the window.
struct NotReadyCase {
  const char* name;
  // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, and
  // the test body goes on.
  void (*prepare)(CDirectXDraw&, HWND);
};

const NotReadyCase kNotReady[] = {
    {"new", [](CDirectXDraw&, HWND) {}},
    {"released",
     [](CDirectXDraw& d, HWND h) {
       ASSERT_TRUE(d.Init(h));
       d.Release();
     }},
    {"partial",
     [](CDirectXDraw& d, HWND h) {
       // The clipper is made after both surfaces, so this presenter has a back buffer and is still
       // not ready. A check of m_pBack alone would let it paint.
       platform::ddraw::FailStep(Step::CreateClipper, DDERR_GENERIC);
       ASSERT_FALSE(d.Init(h));
       ASSERT_NE(d.m_pBack, nullptr);
     }},
};

class NotReadyTest : public PresenterTest, public ::testing::WithParamInterface<NotReadyCase> {};

TEST_P(NotReadyTest, PresentAndThePaintersMakeNoPlatformCall) {
  TestWindow window(100, 60);
  // Must exist before prepare runs, because the failed Init of the "partial" case shows a message
  // box.
  MessageBoxes boxes;
  CDirectXDraw draw;
  GetParam().prepare(draw, window.hwnd());
  platform::ddraw::ResetForTesting();
  const int gdiObjects = platform::gdi::LiveObjectCount();
  const int gdiDcs = platform::gdi::LiveDcCount();
  // A copy, because Shown returns a reference to the window's current image, and comparing that
  // with itself would prove nothing.
  const platform::Pixels shown = window.Shown().pixels;
  // A pen or brush made now would fail and use up the plan; nothing must use it up.
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Pen, 1);
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Brush, 1);

  // One bar and one live cell, so that a painter that did run would have something to draw.
  const int values[30] = {30};
  const BYTE cells[kCellCount] = {1};
  RECT rc = window.ClientRect();
  draw.DrawSort(values, RGB(255, 0, 0), &rc);
  draw.DrawLife(cells, RGB(255, 0, 0), &rc, TRUE);
  draw.Present();

  EXPECT_TRUE(platform::ddraw::Calls().empty());
  EXPECT_EQ(platform::gdi::LiveObjectCount(), gdiObjects);
  EXPECT_EQ(platform::gdi::LiveDcCount(), gdiDcs);
  EXPECT_EQ(window.Shown().pixels, shown);
  // Getting null here shows that the planned failure was still waiting. A painter that had tried
  // to make a pen would have used it up, which the object count alone would not reveal.
  EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), nullptr);
  EXPECT_EQ(CreateSolidBrush(0), nullptr);
  // The fixture resets only the DirectDraw side, so the GDI plans are set back to none here and
  // cannot reach a later test.
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Pen, 0);
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Brush, 0);
}

INSTANTIATE_TEST_SUITE_P(States, NotReadyTest, ::testing::ValuesIn(kNotReady),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
