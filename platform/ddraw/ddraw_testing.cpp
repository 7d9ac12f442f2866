#include "platform/ddraw/ddraw_testing.h"

#include "platform/ddraw/ddraw.h"
#include "platform/ddraw/display_change.h"
#include "platform/ddraw/registry.h"

namespace platform::ddraw {

CallRecording::CallRecording() { ++R().recordings; }

CallRecording::~CallRecording() { --R().recordings; }

std::uint64_t FramesLandedInPlace() { return R().landed_in_place.load(std::memory_order_relaxed); }

void FailStep(Step step, HRESULT code, int times) {
  std::lock_guard lock(R().mutex);
  // Zero withdraws a plan for the step; a new plan replaces the old one, counts are not added.
  if (times == 0)
    R().failures.erase(step);
  else
    R().failures[step] = {code, times};
}

void LoseAllSurfaces(int stubbornBlits) {
  // Takes and releases the registry's mutex before FailStep locks it again.
  MarkAllSurfacesLost();
  if (stubbornBlits > 0) FailStep(Step::Blt, DDERR_SURFACELOST, stubbornBlits);
}

void ResetForTesting() {
  std::lock_guard lock(R().mutex);
  R().failures.clear();
  R().calls.clear();
  R().final_releases.clear();
}

}  // namespace platform::ddraw
