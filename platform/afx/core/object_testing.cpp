/*
 * Finds a registered class record by name and makes an object from it; an unknown name gives null
 * at both steps.
 */
#include "platform/afx/core/object_testing.h"

namespace platform {

const CRuntimeClass* RuntimeClassNamed(const char* className) { return afx::detail::RegisteredClass(className); }

CObject* CreateObjectNamed(const char* className) {
  const CRuntimeClass* cls = RuntimeClassNamed(className);
  return cls ? cls->CreateObject() : nullptr;
}

}  // namespace platform
