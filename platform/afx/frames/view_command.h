#pragma once
// The command a view is carrying out, so that one handler serving several commands (printing and
// printing directly) can tell them apart. Internal to the view files.

#include "platform/afx/core/cmdtarget.h"

namespace afx {

// Marks nID as the command being carried out while it is offered to a view (not for updates or
// for asking whether a handler exists).
class CommandScope {
 public:
  CommandScope(UINT nID, int nCode, const AFX_CMDHANDLERINFO* pHandlerInfo);
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  bool m_active;
  UINT m_saved;
};

// The command being carried out on this thread, or 0.
UINT CurrentCommand();

}  // namespace afx
