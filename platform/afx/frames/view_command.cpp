#include "platform/afx/frames/view_command.h"

namespace afx {
namespace {
thread_local UINT t_command = 0;
}

CommandScope::CommandScope(UINT nID, int nCode, const AFX_CMDHANDLERINFO* pHandlerInfo)
    : active_(nCode == CN_COMMAND && !pHandlerInfo), saved_(t_command) {
  if (active_) t_command = nID;
}

CommandScope::~CommandScope() {
  if (active_) t_command = saved_;
}

UINT CurrentCommand() { return t_command; }

}  // namespace afx
