/*
 * Holds the root of the runtime class information. AFX_CLASSINIT objects enter class descriptors
 * into a registry by name, RegisteredClass looks them up, and IsDerivedFrom follows the base links
 * from one descriptor to the next.
 */
#include "platform/afx/core/object.h"

#include <cstring>
#include <map>
#include <string>

namespace {
std::map<std::string, const CRuntimeClass*>& Registry() {
  // Built on first use, because static AFX_CLASSINIT objects in different source files are
  // constructed in no fixed order and may need it early.
  static std::map<std::string, const CRuntimeClass*> registry;
  return registry;
}
const CRuntimeClass* NoBase() { return nullptr; }
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), nullptr, &NoBase};
static const AFX_CLASSINIT afxClassInit_CObject(&CObject::classCObject);

const CRuntimeClass* CObject::GetThisClass() { return &classCObject; }
const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

// A second class with the same name replaces the first.
AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* cls) { Registry()[cls->m_lpszClassName] = cls; }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// Descriptors are compared by address, not name, and a class counts as derived from itself.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* cls = this; cls; cls = cls->m_pfnGetBaseClass())
    if (cls == base) return TRUE;
  return FALSE;
}

const CRuntimeClass* afx::detail::RegisteredClass(const char* className) {
  auto it = Registry().find(className ? className : "");
  return it == Registry().end() ? nullptr : it->second;
}
