// Drawing held back and landed band by band must leave every pixel as drawing at once does, frame
// after frame, whatever is kept from the frame before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/drawing_list.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_records.h"

namespace {

constexpr std::uint32_t kStart = 0x00808080;

// One drawing call or change of state, applied the same way to any device context.
struct HeldStep {
  enum Kind { Fill, Line, Ellipse, Origin, Pen, Brush } kind;
  std::int64_t a, b, c, d;
};

// Pens and brushes of a few colours, shared by both device contexts.
class Palette {
 public:
  Palette() {
    for (COLORREF color : {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 160, 64), RGB(30, 60, 250)}) {
      m_pens.push_back(CreatePen(PS_SOLID, 1, color));
      m_brushes.push_back(CreateSolidBrush(color ^ 0x00FFFFFF));
    }
  }
  ~Palette() {
    for (HPEN pen : m_pens) DeleteObject(pen);
    for (HBRUSH brush : m_brushes) DeleteObject(brush);
  }
  HPEN Pen(std::int64_t i) const { return m_pens[std::size_t(i) % m_pens.size()]; }
  HBRUSH Brush(std::int64_t i) const { return m_brushes[std::size_t(i) % m_brushes.size()]; }

 private:
  std::vector<HPEN> m_pens;
  std::vector<HBRUSH> m_brushes;
};

void Apply(HDC hdc, const Palette& palette, const std::vector<HeldStep>& steps) {
  for (const HeldStep& s : steps) {
    switch (s.kind) {
      case HeldStep::Fill:
        platform::gdi::FillSolidRect(hdc, s.a, s.b, s.c, s.d, COLORREF(s.a * 7919 + s.d) & 0x00FFFFFF);
        break;
      case HeldStep::Line:
        MoveToEx(hdc, int(s.a), int(s.b), nullptr);
        LineTo(hdc, int(s.c), int(s.d));
        break;
      case HeldStep::Ellipse:
        ::Ellipse(hdc, int(s.a), int(s.b), int(s.c), int(s.d));
        break;
      case HeldStep::Origin:
        SetWindowOrgEx(hdc, int(s.a), int(s.b), nullptr);
        break;
      case HeldStep::Pen:
        SelectObject(hdc, palette.Pen(s.a));
        break;
      case HeldStep::Brush:
        SelectObject(hdc, palette.Brush(s.a));
        break;
    }
  }
}

// A scene like the program's (a clear, grid lines, rows of small ellipses) with random shapes of
// every kind mixed in, some reaching far outside the image, and now and then a fill or a window
// origin so far out that device coordinates leave 32 bits.
std::vector<HeldStep> RandomScene(std::mt19937& random, std::int64_t width, std::int64_t height) {
  auto in = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  std::vector<HeldStep> steps{{HeldStep::Origin, 0, 0, 0, 0}, {HeldStep::Fill, 0, 0, width, height}};
  for (int k = 0; k < 40; ++k) {
    const std::int64_t kind = in(0, 9);
    const std::int64_t x = in(-width / 4, width + width / 4), y = in(-height / 4, height + height / 4);
    if (kind < 3) {
      steps.push_back({HeldStep::Ellipse, x, y, x + in(-30, 30), y + in(-30, 30)});
    } else if (kind < 5) {
      steps.push_back({HeldStep::Line, x, y, in(-width, 2 * width), in(-height, 2 * height)});
    } else if (kind == 5) {
      steps.push_back({HeldStep::Line, x, y, x, in(-height, 2 * height)});  // vertical, across bands
    } else if (kind == 6) {
      // Now and then one reaching past 32 bits, which lands at once.
      steps.push_back(
          {HeldStep::Fill, x, y, x + (in(0, 3) == 0 ? std::int64_t(1) << 32 : in(0, width)), y + in(0, 40)});
    } else if (kind == 7) {
      steps.push_back({HeldStep::Ellipse, x - 300, y - 150, x + 300, y + 150});  // too large to stamp
    } else if (kind == 8) {
      steps.push_back({in(0, 1) ? HeldStep::Pen : HeldStep::Brush, in(0, 3), 0, 0, 0});
    } else {
      const std::int64_t far = in(0, 1) ? 2147483600 : -2147483600;
      const bool is_far = in(0, 4) == 0;
      steps.push_back({HeldStep::Origin, is_far ? far : in(-20, 20), is_far ? -far : in(-20, 20), 0, 0});
    }
  }
  steps.push_back({HeldStep::Origin, 0, 0, 0, 0});
  for (std::int64_t row = 0; row < height / 9; ++row)
    for (std::int64_t col = 0; col < width / 11; ++col)
      if (in(0, 2) != 0) steps.push_back({HeldStep::Ellipse, col * 11, row * 9, col * 11 + 11, row * 9 + 9});
  return steps;
}

// Changes a few of the scene's steps, as one frame of an animation differs from the last, and
// now and then drops one or draws one twice, as when a cell dies or is born: the calls after it
// then stand at other places than in the last frame.
void Mutate(std::mt19937& random, std::vector<HeldStep>& steps) {
  for (int k = 0; k < 3; ++k) {
    HeldStep& step = steps[std::size_t(random() % steps.size())];
    if (step.kind == HeldStep::Ellipse || step.kind == HeldStep::Line) {
      step.b += 1;
      step.d += 1;
    }
  }
  const std::size_t at = 2 + std::size_t(random() % (steps.size() - 2));  // after the clear
  if (random() % 2 == 0)
    steps.erase(steps.begin() + std::ptrdiff_t(at));
  else
    steps.insert(steps.begin() + std::ptrdiff_t(at), steps[at]);
}

struct Size {
  int width, height;
  std::size_t most_held = platform::gdi::DrawingList::kMostHeld;
  std::uint64_t most_in_bands = platform::gdi::DrawingList::kMostInBands;
};

class HeldBackDrawing : public testing::TestWithParam<Size> {};

// Frames drawn on one image at once and on another held back through one drawing list: after each
// frame both images are the same, including frames that repeat, frames that change a little, and
// frames after the held-back image was written directly.
TEST_P(HeldBackDrawing, EndsEveryFrameWithThePixelsOfDrawingAtOnce) {
  const Size size = GetParam();
  std::mt19937 random(size.width * 31 + size.height);
  Palette palette;
  platform::Bitmap direct(size.width, size.height, kStart), held(size.width, size.height, kStart);
  platform::gdi::DrawingList list(size.most_held, size.most_in_bands);
  std::vector<HeldStep> scene = RandomScene(random, size.width, size.height);
  for (int frame = 0; frame < 12; ++frame) {
    if (frame % 4 == 1) Mutate(random, scene);
    if (frame == 6) scene = RandomScene(random, size.width, size.height);
    HDC at_once = platform::CreateBitmapDC(&direct);
    HDC later = platform::gdi::CreateHeldBackDC(&held, &list);
    Apply(at_once, palette, scene);
    Apply(later, palette, scene);
    if (frame == 9) {  // someone takes the image and writes it; the next landing must not trust it
      platform::Bitmap* image = platform::BitmapOfDC(later);
      ASSERT_EQ(image, &held);
      image->At(0, 0) ^= 0x00FFFFFF;
      direct.At(0, 0) ^= 0x00FFFFFF;
      image->At(size.width - 1, size.height - 1) = 0x00123456;
      direct.At(size.width - 1, size.height - 1) = 0x00123456;
    }
    platform::DeleteBitmapDC(at_once);
    platform::DeleteBitmapDC(later);
    ASSERT_EQ(held.pixels, direct.pixels) << "frame " << frame;
  }
}

// Draws the steps on `direct` at once, and on `held` held back in `list`, which lands them.
void DrawAtOnceAndHeldBack(platform::Bitmap& direct, platform::Bitmap& held, platform::gdi::DrawingList& list,
                           const Palette& palette, const std::vector<HeldStep>& steps) {
  HDC at_once = platform::CreateBitmapDC(&direct);
  HDC later = platform::gdi::CreateHeldBackDC(&held, &list);
  Apply(at_once, palette, steps);
  Apply(later, palette, steps);
  platform::DeleteBitmapDC(at_once);
  platform::DeleteBitmapDC(later);
}

bool InsideWritten(const platform::gdi::Written& written, std::int64_t x, std::int64_t y) {
  if (written.everything) return true;
  for (const platform::gdi::PixelRect& part : written.parts)
    if (x >= part.left && x < part.right && y >= part.top && y < part.bottom) return true;
  return false;
}

// What a landing tells as written is all that the screen needs again: every pixel it changed lies
// inside it.
TEST_P(HeldBackDrawing, TellsEveryPixelALandingChangedAsWritten) {
  const Size size = GetParam();
  std::mt19937 random(size.width * 17 + size.height);
  Palette palette;
  platform::Bitmap held(size.width, size.height, kStart);
  platform::gdi::DrawingList list(size.most_held, size.most_in_bands);
  std::vector<HeldStep> scene = RandomScene(random, size.width, size.height);
  for (int frame = 0; frame < 8; ++frame) {
    if (frame % 2 == 1) Mutate(random, scene);
    const platform::Bitmap before = held;
    HDC later = platform::gdi::CreateHeldBackDC(&held, &list);
    Apply(later, palette, scene);
    platform::DeleteBitmapDC(later);
    const platform::gdi::Written written = list.TakeWritten();
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        if (held.At(x, y) != before.At(x, y)) {
          ASSERT_TRUE(InsideWritten(written, x, y)) << frame << ": " << x << "," << y;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeldBackDrawing,
                         testing::Values(Size{40, 32},                // one band
                                         Size{40, 32, 1u << 20, 20},  // one band, too many to sort by band
                                         Size{620, 540},              // a view: bands of whole rows of cells and parts
                                         Size{301, 977},              // many bands, the last one short
                                         Size{17000, 5},              // wide rows: bands of the least rows
                                         Size{34000, 5},              // rows so wide that a band is one row
                                         Size{620, 540, 100},         // more calls than may be held
                                         Size{620, 540, 1u << 20, 500}));  // too many to sort by band

// Rows of cells over a clear and a line, as a scene draws them; a frame's cells are the same but
// for every `every`-th, which is moved down a pixel. The last row is drawn halfway, so that the
// calls in the middle of a frame reach further than those at its ends.
struct CellRows {
  int width, height;
  std::int64_t rows, cell_width, cell_height, left, top, pitch;  // pitch: from one row of cells to the next

  std::vector<HeldStep> Frame(std::int64_t every, std::int64_t moved) const {
    std::vector<HeldStep> steps{{HeldStep::Fill, 0, 0, width, height}, {HeldStep::Line, 0, top, width, top}};
    for (std::int64_t drawn = 0; drawn < rows; ++drawn) {
      const std::int64_t r = drawn < rows / 2 ? drawn : drawn == rows / 2 ? rows - 1 : drawn - 1;
      for (std::int64_t k = 0; k < 50; ++k) {
        const std::int64_t down = (r * 50 + k) % every == 0 ? moved : 0;
        const std::int64_t x = left + cell_width * k, y = top + pitch * r + down;
        steps.push_back({HeldStep::Ellipse, x, y, x + cell_width, y + cell_height});
      }
    }
    return steps;
  }
  // What any of the cells covers, moved or not.
  platform::gdi::PixelRect Cells() const {
    return {left, top, left + 50 * cell_width, top + pitch * (rows - 1) + cell_height + 1};
  }
};

class HeldBackCellRows : public testing::TestWithParam<CellRows> {};

// Frames that differ across most of a band's columns in some calls only: every pixel still ends as
// drawing at once leaves it, and every changed one is told as written. In an image of one band (a
// small view), nothing is told outside what the differing calls cover either: not the margins and
// rows without change, which would be drawn and put on the screen again for nothing.
TEST_P(HeldBackCellRows, ABandChangedNearlyAllAcrossEndsAsDrawnAtOnce) {
  const CellRows scene = GetParam();
  Palette palette;
  platform::Bitmap direct(scene.width, scene.height, kStart), held(scene.width, scene.height, kStart);
  platform::gdi::DrawingList list;
  const std::vector<HeldStep> frames[] = {scene.Frame(1, 0), scene.Frame(2, 1), scene.Frame(1, 0),
                                          scene.Frame(4, 1), scene.Frame(3, 1), scene.Frame(3, 1)};
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    const platform::Bitmap before = held;
    DrawAtOnceAndHeldBack(direct, held, list, palette, frames[f]);
    ASSERT_EQ(held.pixels, direct.pixels) << "frame " << f;
    const platform::gdi::Written written = list.TakeWritten();
    for (int y = 0; y < held.height; ++y)
      for (int x = 0; x < held.width; ++x)
        if (held.At(x, y) != before.At(x, y)) {
          ASSERT_TRUE(InsideWritten(written, x, y)) << f << ": " << x << "," << y;
        }
    const bool one_band = scene.height <= (1 << platform::gdi::DrawingList::BandShift(scene.width));
    if (f == 0 || !one_band) continue;  // the first landing draws everything
    const platform::gdi::PixelRect cells = scene.Cells();
    for (const platform::gdi::PixelRect& part : written.parts) {
      EXPECT_GE(part.left, cells.left) << f;
      EXPECT_LE(part.right, cells.right) << f;
      EXPECT_GE(part.top, cells.top) << f;
      EXPECT_LE(part.bottom, cells.bottom) << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeldBackCellRows,
                         testing::Values(CellRows{620, 540, 1, 12, 10, 4, 90, 10},  // one row across two bands
                                         CellRows{225, 90, 8, 4, 6, 12, 20, 8}));   // a tiled view: one band

// A small view whose changes were everywhere, then are in two cells at the ends of its calls: every
// frame still ends as drawn at once, and within a few frames only those two cells are drawn again,
// not all that the calls between them cover.
TEST(HeldBackDrawingList, AfterChangesEverywhereTwoChangedCellsAreSoonDrawnAlone) {
  const CellRows scene{225, 90, 8, 4, 6, 12, 20, 8};
  const std::int64_t last = 8 * 50 - 1;  // the last row's last cell, drawn halfway through
  // Each of the two cells, where it is drawn and a pixel lower.
  auto cell = [&](std::int64_t row, std::int64_t k) -> platform::gdi::PixelRect {
    const std::int64_t x = scene.left + scene.cell_width * k, y = scene.top + scene.pitch * row;
    return {x, y, x + scene.cell_width, y + scene.cell_height + 1};
  };
  const platform::gdi::PixelRect cells[] = {cell(0, 0), cell(7, 49)};
  Palette palette;
  platform::Bitmap direct(scene.width, scene.height, kStart), held(scene.width, scene.height, kStart);
  platform::gdi::DrawingList list;
  std::vector<std::vector<HeldStep>> frames{scene.Frame(1, 0), scene.Frame(1, 1), scene.Frame(1, 0)};
  for (int f = 0; f < 6; ++f) frames.push_back(scene.Frame(last, (f + 1) % 2));
  for (std::size_t f = 0; f < frames.size(); ++f) {
    DrawAtOnceAndHeldBack(direct, held, list, palette, frames[f]);
    ASSERT_EQ(held.pixels, direct.pixels) << "frame " << f;
    const platform::gdi::Written written = list.TakeWritten();
    if (f + 2 < frames.size()) continue;
    ASSERT_FALSE(written.Empty());
    for (const platform::gdi::PixelRect& part : written.parts)
      EXPECT_TRUE(std::any_of(std::begin(cells), std::end(cells),
                              [&](const platform::gdi::PixelRect& box) {
                                return part.left >= box.left && part.right <= box.right && part.top >= box.top &&
                                       part.bottom <= box.bottom;
                              }))
          << "frame " << f << ": " << part.left << "," << part.top << " " << part.right << "," << part.bottom;
  }
}

// A landing too large to sort by band draws every call at once; the next landing must not take
// the image for what the one before it left.
TEST(HeldBackDrawingList, ALandingDrawnUnbandedIsNotTrustedByTheNext) {
  Palette palette;
  platform::Bitmap direct(40, 600, kStart), held(40, 600, kStart);
  platform::gdi::DrawingList list(platform::gdi::DrawingList::kMostHeld, 12);
  const std::vector<HeldStep> few{{HeldStep::Fill, 0, 0, 40, 600}, {HeldStep::Ellipse, 2, 2, 30, 20}};
  std::vector<HeldStep> many{{HeldStep::Fill, 0, 0, 40, 600}};
  for (std::int64_t k = 0; k < 20; ++k) many.push_back({HeldStep::Ellipse, 1, 25 * k, 39, 25 * k + 20});
  for (const std::vector<HeldStep>* scene : std::vector<const std::vector<HeldStep>*>{&few, &many, &few}) {
    DrawAtOnceAndHeldBack(direct, held, list, palette, *scene);
    ASSERT_EQ(held.pixels, direct.pixels) << (scene == &many ? "many" : "few");
  }
}

// What was written directly stays until drawing covers it, even where the held-back calls
// equal the last landing's.
TEST(HeldBackDrawingList, AForgottenLandingPlaysEveryBandAgain) {
  platform::Bitmap image(64, 600, kStart);
  platform::gdi::DrawingList list;
  auto frame = [&] {
    list.FillRect(0, 0, 64, 600, 0x00FFFFFF);
    list.PlayOnto(image);
  };
  frame();
  EXPECT_FALSE(list.TakeWritten().Empty());
  image.At(5, 500) = 0;
  frame();  // the same calls: nothing needs drawing
  EXPECT_TRUE(list.TakeWritten().Empty());
  EXPECT_EQ(image.At(5, 500), 0u);
  list.ForgetLanded();
  frame();
  EXPECT_EQ(image.At(5, 500), 0x00FFFFFFu);
  EXPECT_TRUE(list.TakeWritten().everything);
}

// Parts merged down to a number still cover every pixel of every part, and fewer are left alone.
TEST(MergeParts, KeepsEveryPixelCoveredInAtMostTheNumberAsked) {
  using platform::gdi::PixelRect;
  const std::vector<PixelRect> bands = [] {
    std::vector<PixelRect> parts;
    for (std::int64_t k = 0; k < 540; ++k) parts.push_back({(k * 37) % 300, 4 * k, (k * 37) % 300 + 20, 4 * k + 4});
    return parts;
  }();
  const struct {
    std::vector<PixelRect> parts;
    std::size_t most;
  } cases[] = {
      {bands, 128},                                         // one tall landing's bands
      {bands, 1000},                                        // few enough: left as they were
      {bands, 0},                                           // at least one is kept
      {{{5, 50, 9, 60}, {0, 0, 3, 2}, {7, 20, 8, 21}}, 2},  // out of order, as landings add them
  };
  auto corners = [](const std::vector<PixelRect>& parts) {
    std::vector<std::int64_t> values;
    for (const PixelRect& p : parts) values.insert(values.end(), {p.left, p.top, p.right, p.bottom});
    return values;
  };
  for (const auto& c : cases) {
    platform::gdi::Written written;
    written.parts = c.parts;
    platform::gdi::MergeParts(written.parts, c.most);
    const std::size_t most = std::max<std::size_t>(c.most, 1);
    if (c.parts.size() <= most) {
      EXPECT_EQ(corners(written.parts), corners(c.parts)) << c.most;
      continue;
    }
    ASSERT_GE(written.parts.size(), 1u);
    ASSERT_LE(written.parts.size(), most);
    for (const PixelRect& part : c.parts)
      for (std::int64_t y = part.top; y < part.bottom; ++y)
        for (std::int64_t x = part.left; x < part.right; ++x)
          ASSERT_TRUE(InsideWritten(written, x, y)) << c.most << ": " << x << "," << y;
  }
}

}  // namespace
