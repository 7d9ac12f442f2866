// The call record is for tests only: it grows only while a test has switched it on.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ddraw/ddraw.h"
#include "platform/ddraw/ddraw_testing.h"

namespace ddraw_test {
namespace {

using platform::ddraw::CallRecording;
using platform::ddraw::Calls;
using platform::ddraw::FinalReleases;

void CreateAndRelease() {
  IDirectDraw7* dd = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK);
  dd->Release();
}

long Creations() {
  const auto calls = Calls();
  return std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.name == "DirectDrawCreateEx"; });
}

TEST(CallRecording, CallsAreKeptOnlyWhileARecordingLives) {
  platform::ddraw::ResetForTesting();
  CreateAndRelease();
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(FinalReleases().empty());
  {
    CallRecording outer;
    {
      CallRecording inner;
      CreateAndRelease();
    }
    CreateAndRelease();  // the outer recording still lives
  }
  EXPECT_EQ(Creations(), 2);
  EXPECT_EQ(FinalReleases().size(), 2u);
  CreateAndRelease();
  EXPECT_EQ(Creations(), 2);
  EXPECT_EQ(FinalReleases().size(), 2u);
  platform::ddraw::ResetForTesting();
}

}  // namespace
}  // namespace ddraw_test
