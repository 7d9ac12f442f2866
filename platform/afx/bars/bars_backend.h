#pragma once
// What control bars need of a toolkit: toolbar and status-bar hosts. The portable code reaches it
// only through BarsToolkit().

#include "platform/afx/bars/control_bar_host.h"

namespace platform {

class BarsBackend {
 public:
  virtual ~BarsBackend() = default;
  virtual ToolBarHost* CreateToolBarHost() = 0;
  virtual StatusBarHost* CreateStatusBarHost() = 0;
};

// The installed backend's bars; ends the program with a message when none is installed.
BarsBackend& BarsToolkit();
void SetBarsBackend(BarsBackend* backend);

}  // namespace platform
