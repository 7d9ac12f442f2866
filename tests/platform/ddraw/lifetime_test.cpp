/*
 * Checks how reference counts decide when DirectDraw objects die, and in what order, by comparing
 * each call's returned count with the live-object counters and the recorded calls. The tests start
 * from the fixture's DirectDraw object in m_dd. A test that releases that object itself first
 * swaps null into m_dd, so the member is not left pointing at something already gone.
 */
#include <gtest/gtest.h>

#include "ddraw_fixture.h"
#include "platform/gdi/gdi_testing.h"

namespace {

using platform::ddraw::LiveObjectCount;
using platform::ddraw::ObjectKind;

class Lifetime : public ddraw_test::DirectDrawTest {};

// The presenter's order of giving back: back buffer, clipper, primary surface, DirectDraw object.
// The primary keeps its clipper alive until the primary itself goes.
TEST_F(Lifetime, EveryObjectIsDestroyedByItsLastReleaseInTheOrderObserved) {
  IDirectDrawSurface7* primary = Primary();
  IDirectDrawSurface7* back = Offscreen(8, 6);
  IDirectDrawClipper* clipper = nullptr;
  ASSERT_EQ(m_dd->CreateClipper(0, &clipper, nullptr), DD_OK);
  ASSERT_EQ(primary->SetClipper(clipper), DD_OK);
  // The four are the DirectDraw object, both surfaces and the clipper: m_liveBefore does not
  // include m_dd, which is why the count returns to it once m_dd is released.
  EXPECT_EQ(LiveObjectCount(), m_liveBefore + 4);
  EXPECT_EQ(LiveObjectCount(ObjectKind::OffscreenSurface), 1);

  EXPECT_EQ(back->Release(), 0u);
  EXPECT_EQ(clipper->Release(), 1u);  // still attached
  EXPECT_EQ(LiveObjectCount(ObjectKind::Clipper), 1);
  EXPECT_EQ(primary->Release(), 0u);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Clipper), 0);
  EXPECT_EQ(std::exchange(m_dd, nullptr)->Release(), 0u);
  EXPECT_EQ(LiveObjectCount(), m_liveBefore);
  // The primary comes before the clipper because its own final release is noted first, and only
  // then does it drop the last reference to the clipper.
  EXPECT_EQ(platform::ddraw::FinalReleases(),
            (std::vector<ObjectKind>{ObjectKind::OffscreenSurface, ObjectKind::PrimarySurface, ObjectKind::Clipper,
                                     ObjectKind::DirectDraw}));
  std::vector<std::pair<ObjectKind, long>> releases;  // kind, count left
  for (const auto& call : platform::ddraw::Calls())
    if (call.name == "Release") releases.push_back({call.kind, call.result});
  // The clipper appears twice: 1 is left after the test's own release, 0 after the one the primary
  // makes while going.
  EXPECT_EQ(releases, (std::vector<std::pair<ObjectKind, long>>{{ObjectKind::OffscreenSurface, 0},
                                                                {ObjectKind::Clipper, 1},
                                                                {ObjectKind::PrimarySurface, 0},
                                                                {ObjectKind::Clipper, 0},
                                                                {ObjectKind::DirectDraw, 0}}));
}

TEST_F(Lifetime, AddRefAndQueryInterfaceEachTakeAReference) {
  IDirectDrawSurface7* back = Offscreen(2, 2);
  EXPECT_EQ(back->AddRef(), 2u);
  void* same = nullptr;
  EXPECT_EQ(back->QueryInterface(IID_IUnknown, &same), S_OK);
  EXPECT_EQ(same, back);
  EXPECT_EQ(back->QueryInterface(IID_IDirectDrawSurface7, &same), S_OK);
  // Starts non-null so that the check below proves a refused query clears the output pointer.
  void* other = back;
  EXPECT_EQ(back->QueryInterface(IID_IDirectDrawClipper, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  // Creation, AddRef and two successful queries make four references; the refused query added
  // none, so this release leaves 3.
  EXPECT_EQ(back->Release(), 3u);
  EXPECT_EQ(back->Release(), 2u);
  EXPECT_EQ(back->Release(), 1u);
  EXPECT_EQ(LiveObjectCount(ObjectKind::OffscreenSurface), 1);
  EXPECT_EQ(back->Release(), 0u);
  EXPECT_EQ(LiveObjectCount(ObjectKind::OffscreenSurface), 0);
}

TEST_F(Lifetime, SurfacesOutliveTheirDirectDrawObject) {
  IDirectDrawSurface7* back = Offscreen(4, 4);
  std::exchange(m_dd, nullptr)->Release();
  HDC hdc = nullptr;
  EXPECT_EQ(back->GetDC(&hdc), DD_OK);
  // Counted while hdc is still out, so the later drop by one is that context.
  const int dcs = platform::gdi::LiveDcCount();
  EXPECT_EQ(back->Release(), 0u);  // a device context still out is given back with its surface
  EXPECT_EQ(platform::gdi::LiveDcCount(), dcs - 1);
}

}  // namespace
