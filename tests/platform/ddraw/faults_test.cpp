#include <gtest/gtest.h>

#include "ddraw_fixture.h"

namespace {

using platform::ddraw::Step;

// Objects on which every step can be tried; each step, when it succeeds, undoes what it made.
class Faults : public ddraw_test::DirectDrawTest {
 protected:
  void SetUp() override {
    DirectDrawTest::SetUp();
    primary_ = Primary();
    back_ = Offscreen(4, 4);
    source_ = Offscreen(4, 4);
    ASSERT_EQ(dd_->CreateClipper(0, &clipper_, nullptr), DD_OK);
  }
  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{source_, back_, clipper_, primary_})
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
    return reinterpret_cast<T*>(this);
  }

  IDirectDrawSurface7 *primary_ = nullptr, *back_ = nullptr, *source_ = nullptr;
  IDirectDrawClipper* clipper_ = nullptr;

 public:
  HRESULT CreateDirectDraw() {
    auto* dd = Sentinel<IDirectDraw7>();
    const HRESULT result = DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr);
    return Made(result, dd);
  }
  HRESULT SetLevel() { return dd_->SetCooperativeLevel(nullptr, DDSCL_NORMAL); }
  HRESULT CreatePrimary() {
    DDSURFACEDESC2 desc = ddraw_test::PrimaryDesc();
    auto* surface = Sentinel<IDirectDrawSurface7>();
    const HRESULT result = dd_->CreateSurface(&desc, &surface, nullptr);
    return Made(result, surface);
  }
  HRESULT CreateOffscreen() {
    DDSURFACEDESC2 desc = ddraw_test::OffscreenDesc(3, 3);
    auto* surface = Sentinel<IDirectDrawSurface7>();
    const HRESULT result = dd_->CreateSurface(&desc, &surface, nullptr);
    return Made(result, surface);
  }
  HRESULT CreateClipper() {
    auto* clipper = Sentinel<IDirectDrawClipper>();
    const HRESULT result = dd_->CreateClipper(0, &clipper, nullptr);
    return Made(result, clipper);
  }
  HRESULT SetHWnd() { return clipper_->SetHWnd(0, nullptr); }
  HRESULT SetClipper() { return back_->SetClipper(clipper_); }
  HRESULT GetDC() {
    HDC hdc = Sentinel<HDC__>();
    const HRESULT result = back_->GetDC(&hdc);
    if (FAILED(result))
      EXPECT_EQ(hdc, nullptr);
    else
      back_->ReleaseDC(hdc);
    return result;
  }
  HRESULT Blt() { return back_->Blt(nullptr, source_, nullptr, DDBLT_WAIT, nullptr); }
  HRESULT Restore() { return back_->Restore(); }
};

struct FaultCase {
  const char* name;
  Step step;
  HRESULT (Faults::*call)();
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class EachStep : public Faults, public testing::WithParamInterface<FaultCase> {};

TEST_P(EachStep, FailsOnceOrUntilResetWithTheChosenCode) {
  const FaultCase& c = GetParam();
  auto call = [&] { return (this->*c.call)(); };
  ASSERT_EQ(call(), DD_OK);
  platform::ddraw::FailStep(c.step, DDERR_GENERIC);
  EXPECT_EQ(call(), DDERR_GENERIC);
  EXPECT_EQ(call(), DD_OK);
  platform::ddraw::FailStep(c.step, DDERR_WASSTILLDRAWING, -1);
  EXPECT_EQ(call(), DDERR_WASSTILLDRAWING);
  EXPECT_EQ(call(), DDERR_WASSTILLDRAWING);
  platform::ddraw::ResetForTesting();
  EXPECT_EQ(call(), DD_OK);
}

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
  platform::ddraw::FailStep(Step::CreateOffscreenSurface, DDERR_OUTOFMEMORY);
  IDirectDrawSurface7* primary = Primary();  // the primary is another step
  EXPECT_NE(primary, nullptr);
  primary->Release();
  DDSURFACEDESC2 desc = ddraw_test::OffscreenDesc(2, 2);
  IDirectDrawSurface7* surface = nullptr;
  EXPECT_EQ(dd_->CreateSurface(&desc, &surface, nullptr), DDERR_OUTOFMEMORY);
  EXPECT_EQ(surface, nullptr);
}

}  // namespace
