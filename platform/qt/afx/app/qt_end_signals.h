#pragma once
// The signals that ask a program to end (SIGTERM from a session's end or a service manager,
// SIGINT from a terminal, SIGHUP when the terminal goes) end it as File > Exit does: the main
// frame is asked to close, so documents are offered for saving and the settings and the
// recent-file list are written. Without a main window the event loop ends.

namespace platform::qt {

class EndSignals {
 public:
  // Catches the three signals while the object lives (on the user-interface thread, whose event
  // loop carries the request out); the previous dispositions come back when it goes.
  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;
};

}  // namespace platform::qt
