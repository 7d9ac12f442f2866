/*
 * Exercises off-screen surfaces through blits, device contexts, loss and restoring. The fixture
 * paints a small source with numbered pixels and leaves a larger target black, so that after a
 * blit the target, read back as rows of digits, shows which source pixel landed where. Tests of
 * refused calls check the error code, and some then read the target or blit again to see what
 * state the surfaces were left in.
 */
#include <gtest/gtest.h>

#include "ddraw_fixture.h"

namespace {

class Surfaces : public ddraw_test::DirectDrawTest {
 protected:
  void SetUp() override {
    DirectDrawTest::SetUp();
    m_source = Offscreen(4, 2);
    m_target = Offscreen(10, 6);
    // Source pixels: columns 0..3 of row 0 are 1, 2, 3, 4 and of row 1 are 5, 6, 7, 8.
    Paint(m_source, [](CDC& dc) {
      // The index runs along the rows: i = 6 gives column 2, row 1 and the value 7. FillSolidRect
      // takes a colour, so the wanted pixel value is converted to one first.
      for (int i = 0; i < 8; ++i) dc.FillSolidRect(i % 4, i / 4, 1, 1, platform::ColorFromPixel(std::uint32_t(i + 1)));
    });
  }
  void TearDown() override {
    // Both surfaces go before the base fixture tears down, the reverse of the order in SetUp.
    m_source->Release();
    m_target->Release();
    DirectDrawTest::TearDown();
  }
  // The target as digits ('0' for black), one line per row.
  std::string Target() {
    const platform::Bitmap image = Pixels(m_target);
    std::string text;
    for (int y = 0; y < image.height; ++y) {
      // Keeps just the last decimal digit, which is enough for the values 1 to 8 used here; a
      // pixel of 10 would look black.
      for (int x = 0; x < image.width; ++x) text += char('0' + image.At(x, y) % 10);
      text += '\n';
    }
    return text;
  }
  IDirectDrawSurface7 *m_source = nullptr, *m_target = nullptr;
};

TEST_F(Surfaces, StartBlackAndTakeWhatTheirDeviceContextPaints) {
  const platform::Bitmap image = Pixels(m_source);
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.At(3, 1), 8u);
  EXPECT_EQ(Pixels(m_target).At(9, 5), 0u);
}

struct BltCase {
  const char* name;
  // Since right is the marker, a rectangle that really ends at column 0 cannot be expressed as a
  // case.
  RECT dest, from;  // right == 0: no rectangle (the whole surface)
  const char* expected;
};

void PrintTo(const BltCase& c, std::ostream* os) { *os << c.name; }

class BltTest : public Surfaces, public testing::WithParamInterface<BltCase> {};

TEST_P(BltTest, CopiesStretchesAndClipsToTheTarget) {
  const BltCase& c = GetParam();
  // Local copies, because the parameter is const and Blt takes pointers to plain RECTs.
  RECT dest = c.dest, from = c.from;
  ASSERT_EQ(m_target->Blt(dest.right ? &dest : nullptr, m_source, from.right ? &from : nullptr, DDBLT_WAIT, nullptr),
            DD_OK);
  EXPECT_EQ(Target(), c.expected);
}

// Right and bottom edges are exclusive. Clipping cuts source pixels away instead of squeezing them
// in: ClippedAtTheEdges puts the 4 × 2 source at columns -2 to 1 and rows 5 to 6, so source
// columns 2 and 3 of row 0 land at columns 0 and 1 of the last row, giving "34". Stretched doubles
// each pixel both ways. FarOutside must still succeed, and its right edge is negative but not 0,
// so the rectangle is passed on.
INSTANTIATE_TEST_SUITE_P(Blits, BltTest,
                         testing::Values(BltCase{"AtAPlace",
                                                 {3, 1, 7, 3},
                                                 {},
                                                 "0000000000\n0001234000\n0005678000\n"
                                                 "0000000000\n0000000000\n0000000000\n"},
                                         BltCase{"PartOfTheSource",
                                                 {0, 0, 2, 1},
                                                 {2, 1, 4, 2},
                                                 "7800000000\n0000000000\n"
                                                 "0000000000\n0000000000\n0000000000\n0000000000\n"},
                                         BltCase{"Stretched",
                                                 {0, 0, 8, 4},
                                                 {},
                                                 "1122334400\n1122334400\n5566778800\n"
                                                 "5566778800\n0000000000\n0000000000\n"},
                                         BltCase{"ClippedAtTheEdges",
                                                 {-2, 5, 2, 7},
                                                 {},
                                                 "0000000000\n0000000000\n0000000000\n"
                                                 "0000000000\n0000000000\n3400000000\n"},
                                         BltCase{"FarOutside",
                                                 {-2000000000, 0, -1999999996, 2},
                                                 {},
                                                 "0000000000\n0000000000\n"
                                                 "0000000000\n0000000000\n0000000000\n0000000000\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Surfaces, RefuseBadRectanglesAndBusyOrMissingSources) {
  // The first has its left edge 5 beyond its right edge 2; the second ends at column 5 of a source
  // only 4 wide. Unlike a target rectangle, a source rectangle reaching outside is refused, not
  // clipped.
  RECT inverted{5, 5, 2, 6}, outside_source{2, 0, 5, 2}, fine{0, 0, 4, 2};
  EXPECT_EQ(m_target->Blt(&inverted, m_source, nullptr, DDBLT_WAIT, nullptr), DDERR_INVALIDRECT);
  EXPECT_EQ(m_target->Blt(nullptr, m_source, &outside_source, DDBLT_WAIT, nullptr), DDERR_INVALIDRECT);
  EXPECT_EQ(m_target->Blt(&fine, nullptr, nullptr, DDBLT_WAIT, nullptr), DDERR_INVALIDPARAMS);
  EXPECT_EQ(m_target->Blt(&fine, m_source, nullptr, 0x400, nullptr), DDERR_UNSUPPORTED);
  HDC hdc = nullptr;
  ASSERT_EQ(m_source->GetDC(&hdc), DD_OK);
  // A source whose device context is still out cannot be read by a blit.
  EXPECT_EQ(m_target->Blt(&fine, m_source, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACEBUSY);
  HDC second = nullptr;
  EXPECT_EQ(m_source->GetDC(&second), DDERR_DCALREADYCREATED);
  EXPECT_EQ(m_source->ReleaseDC(nullptr), DDERR_INVALIDPARAMS);
  // Succeeds because neither the refused second GetDC nor the release of a null handle disturbed
  // the context already out.
  EXPECT_EQ(m_source->ReleaseDC(hdc), DD_OK);
  EXPECT_EQ(m_source->ReleaseDC(hdc), DDERR_NODC);
  // Still black everywhere, so none of the refused blits wrote part of its result.
  EXPECT_EQ(Target(), "0000000000\n0000000000\n0000000000\n0000000000\n0000000000\n0000000000\n");
}

TEST_F(Surfaces, ABlitOntoItselfCopiesTheAreaAsItWasBefore) {
  // The areas overlap in columns 1 and 2. Copying pixel by pixel from the left would read what it
  // had just written and give 1, 1, 1, 1; the expected 1, 1, 2, 3 needs the source as it was
  // before the blit.
  RECT from{0, 0, 3, 1}, dest{1, 0, 4, 1};
  ASSERT_EQ(m_source->Blt(&dest, m_source, &from, DDBLT_WAIT, nullptr), DD_OK);
  const platform::Bitmap image = Pixels(m_source);
  EXPECT_EQ((std::vector<std::uint32_t>{image.At(0, 0), image.At(1, 0), image.At(2, 0), image.At(3, 0)}),
            (std::vector<std::uint32_t>{1, 1, 2, 3}));
}

TEST_F(Surfaces, ALostSurfaceAnswersSurfaceLostUntilRestoredAndKeepsItsPixels) {
  platform::ddraw::LoseAllSurfaces();
  EXPECT_EQ(m_target->IsLost(), DDERR_SURFACELOST);
  EXPECT_EQ(m_target->Blt(nullptr, m_source, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST);
  // A non-null filler, compared but never used as a handle, so that the check below shows a failed
  // GetDC clears it.
  HDC hdc = reinterpret_cast<HDC>(this);
  EXPECT_EQ(m_source->GetDC(&hdc), DDERR_SURFACELOST);
  EXPECT_EQ(hdc, nullptr);
  IDirectDrawSurface7* fresh = Offscreen(1, 1);  // made after the change: not lost
  EXPECT_EQ(fresh->IsLost(), DD_OK);
  fresh->Release();
  EXPECT_EQ(m_target->Restore(), DD_OK);
  // Restoring works per surface: the target is back, but the source is still lost and fails the
  // blit.
  EXPECT_EQ(m_target->Blt(nullptr, m_source, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST);  // the source too
  EXPECT_EQ(m_source->Restore(), DD_OK);
  RECT dest{0, 0, 4, 2};
  EXPECT_EQ(m_target->Blt(&dest, m_source, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  // Eleven characters are the first row with its newline. The digits were painted before the loss,
  // so they show that the source's pixels survived it.
  EXPECT_EQ(Target().substr(0, 11), "1234000000\n");
}

TEST_F(Surfaces, StubbornLossOutlastsRestoresForTheChosenNumberOfBlits) {
  // With 2, the next two blits fail even though both surfaces are restored just before each.
  platform::ddraw::LoseAllSurfaces(2);
  for (int attempt = 0; attempt < 2; ++attempt) {
    m_source->Restore();
    m_target->Restore();
    EXPECT_EQ(m_target->Blt(nullptr, m_source, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST) << attempt;
  }
  // No Restore comes before this one: the restores of the last attempt count once the two failures
  // are used up.
  EXPECT_EQ(m_target->Blt(nullptr, m_source, nullptr, DDBLT_WAIT, nullptr), DD_OK);
}

}  // namespace
