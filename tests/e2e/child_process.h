#pragma once
// Programs the end-to-end tests start: a child process with extra environment variables that is
// ended (and reaped) when the object goes, and a run-to-completion helper that captures output.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace e2e {

// NAME=value entries added to (or replacing those of) this process's environment.
using Environment = std::vector<std::string>;

class ChildProcess {
 public:
  // Starts argv[0] (looked up on PATH) with the arguments. keepFd, when not −1, stays open in the
  // child (for Xvfb's -displayfd). The output goes to the test run's log of its children.
  ChildProcess(const std::vector<std::string>& argv, const Environment& env, int keepFd = -1);
  // Ends the process (SIGTERM, then SIGKILL after a grace period) unless it has ended already.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return m_pid > 0; }
  // Still running (not yet ended and reaped).
  bool Running();
  // Sends the signal to the process alone (not its group) and waits up to `limit` for it to end:
  // its exit status when it exited, −1 when a signal ended it or it is still running.
  int SignalAndWait(int signal, std::chrono::milliseconds limit);

 private:
  pid_t m_pid = -1;
  bool m_reaped = false;
};

struct RunResult {
  int exitCode = -1;   // −1 when it could not be run or was killed for running too long
  std::string output;  // standard output
};
// Runs a program to its end, for at most `limit`.
RunResult Run(const std::vector<std::string>& argv, const Environment& env,
              std::chrono::milliseconds limit = std::chrono::seconds(20));

// The full path of a program on PATH, or empty.
std::string FindProgram(const std::string& name);

}  // namespace e2e
