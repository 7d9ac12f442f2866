#pragma once
// CObject and run-time class records: the class name, the base class and, for dynamically
// creatable classes, a factory, so that templates can create documents, frames and views
// from a class record.

#include "platform/win32/types.h"

class CObject;
class CArchive;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();  // null when the class is not dynamically creatable
  const CRuntimeClass* (*m_pfnGetBaseClass)();

  // A new object of this class, or null when the class cannot be created dynamically.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

// Registers a class record under its name; used by the IMPLEMENT_ macros.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(const CRuntimeClass* cls);
};

namespace afx::detail {
// The class records registered so far, by class name; read only by the tests' seam
// (object_testing.h).
const CRuntimeClass* RegisteredClass(const char* className);
}  // namespace afx::detail

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);
  BOOL IsKindOf(const CRuntimeClass* cls) const;
  static const CRuntimeClass* GetThisClass();
  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  static const CRuntimeClass* GetThisClass();   \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                               \
  const CRuntimeClass class_name::class##class_name = {#class_name, int(sizeof(class_name)), pfnNew,  \
                                                       &base_class_name::GetThisClass};               \
  const CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }          \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; } \
  static const AFX_CLASSINIT afxClassInit_##class_name(&class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                  \
  CObject* class_name::CreateObject() { return new class_name; } /* NOLINT(bugprone-macro-parentheses) */ \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
