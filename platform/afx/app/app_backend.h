#pragma once
// What the application needs of a toolkit: the settings store and the event loop. The portable
// code reaches it only through AppToolkit().

#include <functional>
#include <optional>

#include "platform/afx/app/profile_store.h"
#include "platform/afx/core/cstring.h"

namespace afx {

class AppBackend {
 public:
  virtual ~AppBackend() = default;

  // The value, or nothing when it is not set.
  virtual std::optional<CString> ReadProfileValue(const ProfileLocation& where, const CString& section,
                                                  const CString& entry) = 0;
  // FALSE when the store could not be written.
  virtual BOOL WriteProfileValue(const ProfileLocation& where, const CString& section, const CString& entry,
                                 const CString& value) = 0;
  virtual BOOL RemoveProfileValue(const ProfileLocation& where, const CString& section, const CString& entry) = 0;
  virtual BOOL RemoveProfileSection(const ProfileLocation& where, const CString& section) = 0;

  // Runs the event loop until PostQuitMessage ends it; returns its exit code. onIdle runs once
  // after each burst of events has been handled (events it causes itself do not call it again).
  virtual int RunEventLoop(const std::function<void()>& onIdle) = 0;
};

// The installed backend's application services; ends the program with a message when none is
// installed.
AppBackend& AppToolkit();
void SetAppBackend(AppBackend* backend);

}  // namespace afx
