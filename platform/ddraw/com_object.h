#pragma once
// The common part of the stand-in's objects: reference counts, the live-object registry, the call
// record and the planned failures. Internal to the platform.

#include <atomic>

#include "platform/ddraw/ddraw.h"
#include "platform/ddraw/ddraw_testing.h"

namespace platform::ddraw {

// Registered while alive, so that tests can count objects and a display change can reach surfaces.
class ObjectBase {
 public:
  explicit ObjectBase(ObjectKind kind);
  virtual ~ObjectBase();
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;
  ObjectKind Kind() const { return m_kind; }
  // The display changed; surfaces become lost.
  virtual void OnDisplayChange() {}

 private:
  ObjectKind m_kind;
};

// Appends to the call record and returns the result, so that a method can end with
// `return Recorded(...)`.
long Recorded(ObjectKind kind, const void* object, const char* name, long result);
// The failure planned for this step (consuming it), or DD_OK when the call is to go on.
HRESULT PlannedFailure(Step step);
void RecordFinalRelease(ObjectKind kind);

template <class Interface>
class ComObject : public Interface, public ObjectBase {
 public:
  ComObject(ObjectKind kind, const GUID& iid) : ObjectBase(kind), m_iid(iid) {}

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return Record("QueryInterface", E_POINTER);
    if (!(riid == IID_IUnknown) && !(riid == m_iid)) {
      *ppv = nullptr;
      return Record("QueryInterface", E_NOINTERFACE);
    }
    ++m_count;
    *ppv = static_cast<Interface*>(this);
    return Record("QueryInterface", S_OK);
  }
  ULONG AddRef() override { return ULONG(Record("AddRef", long(++m_count))); }
  ULONG Release() override {
    const ULONG count = --m_count;
    Record("Release", long(count));
    if (count == 0) {
      RecordFinalRelease(Kind());
      delete this;
    }
    return count;
  }

 protected:
  const Interface* Self() const { return this; }
  HRESULT Record(const char* name, HRESULT result) const { return HRESULT(Recorded(Kind(), Self(), name, result)); }
  long Record(const char* name, long result) const { return Recorded(Kind(), Self(), name, result); }

 private:
  const GUID m_iid;
  std::atomic<ULONG> m_count{1};
};

}  // namespace platform::ddraw
