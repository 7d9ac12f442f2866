/*
 * Checks that a failure planned with FailStep comes out of the chosen DirectDraw call, with the
 * chosen code and for the chosen number of times. Faults prepares the surfaces and a clipper and
 * wraps each step in a method without arguments that returns the HRESULT. EachStep runs one
 * sequence over a table of steps and method pointers, and the last test shows that a plan for one
 * step leaves another alone. Every wrapper gives back what it made, because the fixture counts
 * live objects at the end.
 */
#include <gtest/gtest.h>

#include "ddraw_fixture.h"

namespace {

using platform::ddraw::Step;

// Objects on which every step can be tried; each step, when it succeeds, undoes what it made.
class Faults : public ddraw_test::DirectDrawTest {
 protected:
  // The base class goes first because it creates m_dd, which the lines below use.
  void SetUp() override {
    DirectDrawTest::SetUp();
    m_primary = Primary();
    m_back = Offscreen(4, 4);
    m_source = Offscreen(4, 4);
    ASSERT_EQ(m_dd->CreateClipper(0, &m_clipper, nullptr), DD_OK);
  }
  // Releases these objects before the base class, which then releases m_dd and compares the live
  // count. Pointers still null after an incomplete SetUp are skipped.
  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{m_source, m_back, m_clipper, m_primary})
      if (object) object->Release();
    DirectDrawTest::TearDown();
  }
  // A failed creation must leave the out pointer null; a successful one is given back at once.
  template <class T>
  static HRESULT Made(HRESULT result, T* object) {
    if (FAILED(result))
      EXPECT_EQ(object, nullptr);
    else
      object->Release();
    return result;
  }
  // Out pointers start as a non-null sentinel, so that a failure that does not clear them shows.
  template <class T>
  T* Sentinel() {
    // The address is never used as a T: a successful call replaces it before Made releases the
    // object.
    return reinterpret_cast<T*>(this);
  }

  IDirectDrawSurface7 *m_primary = nullptr, *m_back = nullptr, *m_source = nullptr;
  IDirectDrawClipper* m_clipper = nullptr;

 public:
  // Public because the table below takes the addresses of these methods from outside the class.
  HRESULT CreateDirectDraw() {
    auto* dd = Sentinel<IDirectDraw7>();
    const HRESULT result = DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr);
    return Made(result, dd);
  }
  // Sets the level the fixture has already set, so there is nothing to undo.
  HRESULT SetLevel() { return m_dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL); }
  HRESULT CreatePrimary() {
    DDSURFACEDESC2 desc = ddraw_test::PrimaryDesc();
    auto* surface = Sentinel<IDirectDrawSurface7>();
    const HRESULT result = m_dd->CreateSurface(&desc, &surface, nullptr);
    return Made(result, surface);
  }
  HRESULT CreateOffscreen() {
    DDSURFACEDESC2 desc = ddraw_test::OffscreenDesc(3, 3);
    auto* surface = Sentinel<IDirectDrawSurface7>();
    const HRESULT result = m_dd->CreateSurface(&desc, &surface, nullptr);
    return Made(result, surface);
  }
  HRESULT CreateClipper() {
    auto* clipper = Sentinel<IDirectDrawClipper>();
    const HRESULT result = m_dd->CreateClipper(0, &clipper, nullptr);
    return Made(result, clipper);
  }
  HRESULT SetHWnd() { return m_clipper->SetHWnd(0, nullptr); }
  HRESULT SetClipper() { return m_back->SetClipper(m_clipper); }
  // Cannot go through Made, since a device context is given back with ReleaseDC on its surface and
  // not with Release.
  HRESULT GetDC() {
    HDC hdc = Sentinel<HDC__>();
    const HRESULT result = m_back->GetDC(&hdc);
    if (FAILED(result))
      EXPECT_EQ(hdc, nullptr);
    else
      m_back->ReleaseDC(hdc);
    return result;
  }
  // Null rectangles mean the whole of both surfaces, which are 4 x 4 each, so nothing is
  // stretched.
  HRESULT Blt() { return m_back->Blt(nullptr, m_source, nullptr, DDBLT_WAIT, nullptr); }
  HRESULT Restore() { return m_back->Restore(); }
};

struct FaultCase {
  const char* name;
  Step step;
  // A pointer to a member of Faults; EachStep derives from it and can call through this.
  HRESULT (Faults::*call)();
};

// Found by GoogleTest when it prints a parameter, so messages show the step's name instead of raw
// bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class EachStep : public Faults, public testing::WithParamInterface<FaultCase> {};

TEST_P(EachStep, FailsOnceOrUntilResetWithTheChosenCode) {
  const FaultCase& c = GetParam();
  auto call = [&] { return (this->*c.call)(); };
  // Shows that the step works unplanned, so the failures after it come from the plan.
  ASSERT_EQ(call(), DD_OK);
  // Without a count the plan covers one call: the next fails and the one after succeeds.
  platform::ddraw::FailStep(c.step, DDERR_GENERIC);
  EXPECT_EQ(call(), DDERR_GENERIC);
  EXPECT_EQ(call(), DD_OK);
  // A count of -1 has no end; the failure repeats until ResetForTesting drops the plan.
  platform::ddraw::FailStep(c.step, DDERR_WASSTILLDRAWING, -1);
  EXPECT_EQ(call(), DDERR_WASSTILLDRAWING);
  EXPECT_EQ(call(), DDERR_WASSTILLDRAWING);
  platform::ddraw::ResetForTesting();
  EXPECT_EQ(call(), DD_OK);
}

// The last argument names each test after its step. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, EachStep,
    testing::Values(FaultCase{"DirectDrawCreate", Step::DirectDrawCreate, &Faults::CreateDirectDraw},
                    FaultCase{"SetCooperativeLevel", Step::SetCooperativeLevel, &Faults::SetLevel},
                    FaultCase{"CreatePrimarySurface", Step::CreatePrimarySurface, &Faults::CreatePrimary},
                    FaultCase{"CreateOffscreenSurface", Step::CreateOffscreenSurface, &Faults::CreateOffscreen},
                    FaultCase{"CreateClipper", Step::CreateClipper, &Faults::CreateClipper},
                    FaultCase{"SetHWnd", Step::SetHWnd, &Faults::SetHWnd},
                    FaultCase{"SetClipper", Step::SetClipper, &Faults::SetClipper},
                    FaultCase{"GetDC", Step::GetDC, &Faults::GetDC}, FaultCase{"Blt", Step::Blt, &Faults::Blt},
                    FaultCase{"Restore", Step::Restore, &Faults::Restore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Faults, APlannedFailureHitsOnlyItsOwnStep) {
  // Planned after SetUp has made its own off-screen surfaces, so those do not use it up.
  platform::ddraw::FailStep(Step::CreateOffscreenSurface, DDERR_OUTOFMEMORY);
  IDirectDrawSurface7* primary = Primary();  // the primary is another step
  EXPECT_NE(primary, nullptr);
  primary->Release();
  DDSURFACEDESC2 desc = ddraw_test::OffscreenDesc(2, 2);
  IDirectDrawSurface7* surface = nullptr;
  // The plan is still waiting, although a primary surface went through the same CreateSurface in
  // between: the description decides which step a call counts as.
  EXPECT_EQ(m_dd->CreateSurface(&desc, &surface, nullptr), DDERR_OUTOFMEMORY);
  EXPECT_EQ(surface, nullptr);
}

}  // namespace
