#pragma once
// Test seams of the DirectDraw stand-in: what is alive, what was called, and failures on demand.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace platform::ddraw {

enum class ObjectKind { DirectDraw, PrimarySurface, OffscreenSurface, Clipper };

// Objects alive now, in all or of one kind. Every object given back exactly once brings the count
// back to where it was.
// Frames that surfaces landed straight into a window's image, instead of landing them in their own
// pixels and copying them over, since the program started.
std::uint64_t FramesLandedInPlace();

int LiveObjectCount();
int LiveObjectCount(ObjectKind kind);

// The call record and the final releases below are kept only while a CallRecording lives: the
// shipped program records nothing (a record would grow for as long as it runs). Recordings may
// nest; recording stops when the last one is destroyed, and what was recorded stays until
// ResetForTesting.
class CallRecording {
 public:
  CallRecording();
  ~CallRecording();
  CallRecording(const CallRecording&) = delete;
  CallRecording& operator=(const CallRecording&) = delete;
};

// One call on the stand-in, in the order made. `object` is the interface called (null for
// DirectDrawCreateEx); `result` is the HRESULT, or the new count for AddRef and Release.
struct Call {
  ObjectKind kind;
  const void* object;
  std::string name;  // "DirectDrawCreateEx", "SetCooperativeLevel", "CreateSurface", "Release", ...
  long result;
};
std::vector<Call> Calls();
// The kinds of the objects destroyed, in the order their last Release came.
std::vector<ObjectKind> FinalReleases();

// The steps that can be made to fail.
enum class Step {
  DirectDrawCreate,
  SetCooperativeLevel,
  CreatePrimarySurface,
  CreateOffscreenSurface,
  CreateClipper,
  SetHWnd,
  SetClipper,
  GetDC,
  Blt,
  Restore,
};
// The next `times` calls of the step answer `code` and do nothing else (a failed Restore leaves the
// surface lost); a negative count fails every call until ResetForTesting.
void FailStep(Step step, HRESULT code, int times = 1);

// Marks every existing surface lost, as a display change does; with stubbornBlits > 0 the next
// that many blits also answer DDERR_SURFACELOST however often the surfaces are restored.
void LoseAllSurfaces(int stubbornBlits = 0);

// Clears the planned failures, the call record and the final releases (objects stay alive).
void ResetForTesting();

}  // namespace platform::ddraw
