/*
 * Checks which requests for DirectDraw objects are accepted and which error code each refused one
 * gets. Surface descriptions run through a table, each bad row starting from a valid description
 * or an out-of-range size, and the Create helper releases what it makes so that the fixture's
 * count of live objects comes out even. The last test pins the numeric values of result codes and
 * flags.
 */
#include <gtest/gtest.h>

#include "ddraw_fixture.h"

namespace {

using ddraw_test::OffscreenDesc;
using ddraw_test::PrimaryDesc;

class Creation : public ddraw_test::DirectDrawTest {
 protected:
  // Takes the description by value, since CreateSurface wants a pointer it can write through.
  // Without dd it uses the fixture's object, which already has its cooperative level.
  HRESULT Create(DDSURFACEDESC2 desc, IDirectDraw7* dd = nullptr) {
    IDirectDrawSurface7* surface = nullptr;
    const HRESULT result = (dd ? dd : m_dd)->CreateSurface(&desc, &surface, nullptr);
    // The result and the out pointer must agree: a surface exactly when the call succeeded.
    EXPECT_EQ(SUCCEEDED(result), surface != nullptr);
    if (surface) surface->Release();
    return result;
  }
};

TEST_F(Creation, SurfaceDescriptionsAreChecked) {
  struct Case {
    const char* name;
    DDSURFACEDESC2 desc;
    HRESULT expected;
  };
  // Changes a copy of a valid description, so a row differs from an accepted one only in what its
  // name says.
  auto with = [](DDSURFACEDESC2 desc, auto change) {
    change(desc);
    return desc;
  };
  // The width limit is tested on both sides: 16384 passes, 16385 does not. In the last row
  // dwHeight is 5, but without DDSD_HEIGHT it does not count as given.
  const Case cases[] = {
      {"primary", PrimaryDesc(), DD_OK},
      {"offscreen", OffscreenDesc(640, 480), DD_OK},
      {"largest", OffscreenDesc(16384, 1), DD_OK},
      {"wrong size field", with(PrimaryDesc(), [](auto& d) { d.dwSize = 4; }), DDERR_INVALIDPARAMS},
      {"no caps flag", with(PrimaryDesc(), [](auto& d) { d.dwFlags = 0; }), DDERR_INVALIDPARAMS},
      {"primary with a size", with(PrimaryDesc(), [](auto& d) { d.dwFlags |= DDSD_WIDTH; }), DDERR_INVALIDPARAMS},
      {"no kind of surface", with(PrimaryDesc(), [](auto& d) { d.ddsCaps.dwCaps = 0; }), DDERR_INVALIDCAPS},
      {"zero width", OffscreenDesc(0, 10), DDERR_INVALIDPARAMS},
      {"zero height", OffscreenDesc(10, 0), DDERR_INVALIDPARAMS},
      {"too wide", OffscreenDesc(16385, 1), DDERR_INVALIDPARAMS},
      {"size not given", with(OffscreenDesc(5, 5), [](auto& d) { d.dwFlags = DDSD_CAPS | DDSD_WIDTH; }),
       DDERR_INVALIDPARAMS},
  };
  for (const Case& c : cases) EXPECT_EQ(Create(c.desc), c.expected) << c.name;
}

TEST_F(Creation, SurfacesNeedTheCooperativeLevelAndOnlyNormalIsOffered) {
  // The fixture's own object already has a level set, so a new one is needed to see the refusal.
  IDirectDraw7* fresh = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&fresh), IID_IDirectDraw7, nullptr), DD_OK);
  EXPECT_EQ(Create(PrimaryDesc(), fresh), DDERR_NOCOOPERATIVELEVELSET);
  EXPECT_EQ(fresh->SetCooperativeLevel(nullptr, 0x11), DDERR_INVALIDPARAMS);
  EXPECT_EQ(fresh->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
  EXPECT_EQ(Create(PrimaryDesc(), fresh), DD_OK);
  fresh->Release();
}

TEST_F(Creation, TheDirectDrawObjectIsOnlyTheActiveDisplaysAndWithoutAggregation) {
  // Any non-null value will do; it shows that the failed call sets the pointer to null.
  void* dd = this;
  GUID driver{};
  EXPECT_EQ(DirectDrawCreateEx(&driver, &dd, IID_IDirectDraw7, nullptr), DDERR_INVALIDDIRECTDRAWGUID);
  EXPECT_EQ(dd, nullptr);
  EXPECT_EQ(DirectDrawCreateEx(nullptr, &dd, IID_IDirectDrawSurface7, nullptr), DDERR_INVALIDPARAMS);
  EXPECT_EQ(DirectDrawCreateEx(nullptr, &dd, IID_IDirectDraw7, m_dd), CLASS_E_NOAGGREGATION);
  IDirectDrawClipper* clipper = nullptr;
  EXPECT_EQ(m_dd->CreateClipper(1, &clipper, nullptr), DDERR_INVALIDPARAMS);
  EXPECT_EQ(clipper, nullptr);
}

TEST(ResultCodes, AreTheNegativeValuesThePresenterComparesWith) {
  EXPECT_EQ(DDERR_SURFACELOST, HRESULT(0x887601C2u));
  EXPECT_EQ(DDERR_WASSTILLDRAWING, HRESULT(0x8876021Cu));
  // The top bit of 0x887601C2 is set, so as a signed HRESULT it is negative and FAILED holds.
  EXPECT_TRUE(FAILED(DDERR_SURFACELOST));
  EXPECT_EQ(DDSCAPS_PRIMARYSURFACE, 0x200u);
  EXPECT_EQ(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE, 0x2040u);
  EXPECT_EQ(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH, 7u);
  EXPECT_EQ(DDBLT_WAIT, 0x1000000u);
}

}  // namespace
