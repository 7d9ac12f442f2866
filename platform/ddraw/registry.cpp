// The live objects, the call record and the planned failures of the DirectDraw stand-in.
#include "platform/ddraw/registry.h"

#include "platform/ddraw/com_object.h"
#include "platform/ddraw/display_change.h"

namespace platform::ddraw {

Registry& R() {
  // Built on first use, so objects created during static initialisation elsewhere find it ready.
  static Registry registry;
  return registry;
}

ObjectBase::ObjectBase(ObjectKind kind) : m_kind(kind) {
  std::lock_guard lock(R().mutex);
  R().live.insert(this);
}

ObjectBase::~ObjectBase() {
  std::lock_guard lock(R().mutex);
  R().live.erase(this);
}

long Recorded(ObjectKind kind, const void* object, const char* name, long result) {
  // The result is handed back unchanged either way, so callers can record and return in one
  // expression.
  if (R().recordings == 0) return result;
  std::lock_guard lock(R().mutex);
  R().calls.push_back({kind, object, name, result});
  return result;
}

HRESULT PlannedFailure(Step step) {
  std::lock_guard lock(R().mutex);
  auto it = R().failures.find(step);
  if (it == R().failures.end()) return DD_OK;
  const HRESULT code = it->second.code;
  // With times = 2 the first call leaves 1, the second reaches 0 and erases the plan, and the
  // third gets DD_OK. A negative count is never lowered. The code was copied out above because
  // erasing invalidates the iterator.
  if (it->second.times > 0 && --it->second.times == 0) R().failures.erase(it);
  return code;
}

void RecordFinalRelease(ObjectKind kind) {
  if (R().recordings == 0) return;
  std::lock_guard lock(R().mutex);
  R().final_releases.push_back(kind);
}

int LiveObjectCount() {
  std::lock_guard lock(R().mutex);
  return int(R().live.size());
}

int LiveObjectCount(ObjectKind kind) {
  std::lock_guard lock(R().mutex);
  int count = 0;
  for (const ObjectBase* object : R().live) count += object->Kind() == kind ? 1 : 0;
  return count;
}

std::vector<Call> Calls() {
  std::lock_guard lock(R().mutex);
  // The copy is made before the lock is released, so the caller's list does not change under later
  // calls.
  return R().calls;
}

std::vector<ObjectKind> FinalReleases() {
  std::lock_guard lock(R().mutex);
  return R().final_releases;
}

void MarkAllSurfacesLost() {
  std::lock_guard lock(R().mutex);
  // The mutex is held throughout and is not recursive: an OnDisplayChange must not create, destroy
  // or record anything. Surfaces only set an atomic flag.
  for (ObjectBase* object : R().live) object->OnDisplayChange();
}

}  // namespace platform::ddraw
