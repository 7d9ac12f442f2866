/*
 * Keeps the command id per thread; nested scopes put the outer id back, and an inactive scope
 * changes nothing.
 */
#include "platform/afx/frames/view_command.h"

namespace afx {
namespace {
thread_local UINT t_command = 0;
}

CommandScope::CommandScope(UINT nID, int nCode, const AFX_CMDHANDLERINFO* pHandlerInfo)
    : m_active(nCode == CN_COMMAND && !pHandlerInfo), m_saved(t_command) {
  if (m_active) t_command = nID;
}

CommandScope::~CommandScope() {
  if (m_active) t_command = m_saved;
}

UINT CurrentCommand() { return t_command; }

}  // namespace afx
