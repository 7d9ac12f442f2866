#pragma once
// Where each area of the platform keeps the backend installed for it: one slot per area, set by
// the aggregate installer and read by the area's accessor.

#include <atomic>

namespace platform {

// Ends the program with a message that no backend supplies `area`.
[[noreturn]] void NoBackendInstalled(const char* area);

template <class Interface>
class BackendSlot {
 public:
  // `area` names what the slot supplies, for the message when it is used empty.
  explicit constexpr BackendSlot(const char* area) : m_area(area) {}

  // The installed backend; ends the program when none is. Callable from any thread.
  Interface& Get() const {
    Interface* backend = m_backend.load(std::memory_order_acquire);
    if (backend == nullptr) NoBackendInstalled(m_area);
    return *backend;
  }
  // Installs a backend, or with null removes it.
  void Set(Interface* backend) { m_backend.store(backend, std::memory_order_release); }

 private:
  const char* m_area;
  std::atomic<Interface*> m_backend{nullptr};
};

}  // namespace platform
