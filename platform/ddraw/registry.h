#pragma once
// The live objects, the call record and the planned failures of the DirectDraw stand-in, shared by
// the stand-in and its test seam (ddraw_testing.cpp). Internal to the platform.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/ddraw/ddraw_testing.h"
#include "platform/win32/types.h"

namespace platform::ddraw {

class ObjectBase;

struct Planned {
  HRESULT code = 0;
  int times = 0;  // negative: every call
};

struct Registry {
  std::mutex mutex;
  std::set<ObjectBase*> live;
  std::vector<Call> calls;
  std::vector<ObjectKind> final_releases;
  std::map<Step, Planned> failures;               // planned only by the test seam
  std::atomic<int> recordings{0};                 // read without the mutex: most calls record nothing
  std::atomic<std::uint64_t> landed_in_place{0};  // frames landed straight into a window's image
};

Registry& R();

}  // namespace platform::ddraw
