/*
 * Starts programs in process groups of their own, then waits for them, signals them or collects
 * their output. ChildProcess and Run both start through Spawn, which resolves the program, merges
 * the environment and opens the shared log before it forks. ChildProcess keeps the pid until the
 * child is reaped, while Run reads a pipe and reaps before it returns. EndGroup is the forced end
 * for both: the destructor uses it for a child not yet reaped, Run for one past its limit.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// An inherited entry is dropped when extra has the same name: with DISPLAY=:5 in extra, DISPLAY=:0
// is left out, so the child sees one value.
std::vector<std::string> MergedEnvironment(const Environment& extra) {
  std::vector<std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra) replaced = replaced || x.substr(0, x.find('=')) == name;
    if (!replaced) merged.push_back(entry);
  }
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

// Where the children's output goes: a log of this test run's own, in a folder made for it and
// removed when the run ends, never a device of the system's.
class ChildLog {
 public:
  ChildLog() {
    std::string folder = (std::filesystem::temp_directory_path() / "kestrune-e2e-XXXXXX").string();
    // mkdtemp writes the final name into the string. On failure the folder stays empty and the
    // descriptor −1, which the destructor and Spawn both check.
    if (mkdtemp(folder.data()) == nullptr) return;
    m_folder = folder;
    m_fd = open((m_folder + "/children.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  }
  ~ChildLog() {
    if (m_fd >= 0) close(m_fd);
    if (!m_folder.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(m_folder, ignored);
    }
  }
  ChildLog(const ChildLog&) = delete;
  ChildLog& operator=(const ChildLog&) = delete;
  int Fd() const { return m_fd; }

 private:
  std::string m_folder;
  int m_fd = -1;
};

int ChildLogFd() {
  static ChildLog log;
  return log.Fd();
}

// The pointers borrow the strings' buffers, so the strings must stay alive and unchanged until
// execve, which needs the closing null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Forks and execs; in the child, stdin is empty, stdout goes to outFd (or the children's log) and
// stderr to the children's log.
pid_t Spawn(const std::vector<std::string>& argv, const Environment& env, int outFd, int keepFd) {
  std::vector<std::string> args = argv;
  // Looked up before forking: between fork and exec the child only makes plain system calls.
  if (!args.empty() && args[0].find('/') == std::string::npos) {
    const std::string found = FindProgram(args[0]);
    if (!found.empty()) args[0] = found;
  }
  std::vector<std::string> envs = MergedEnvironment(env);
  std::vector<char*> argp = Pointers(args);
  std::vector<char*> envp = Pointers(envs);
  const int log = ChildLogFd();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  int noInput[2];
  if (pipe(noInput) == 0) {
    // With the write end closed, the child reads end of file at once instead of waiting for input.
    close(noInput[1]);
    dup2(noInput[0], STDIN_FILENO);
  }
  if (log >= 0) dup2(log, STDERR_FILENO);
  // Must follow the stderr line: without outFd, stdout copies stderr, which by now is the log.
  dup2(outFd >= 0 ? outFd : STDERR_FILENO, STDOUT_FILENO);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keepFd) close(fd);
  setpgid(0, 0);  // its own process group, so that ending it ends what it started
  execve(argp[0], argp.data(), envp.data());
  // _exit skips static destructors, so a failed exec does not remove the log folder the parent
  // still uses.
  _exit(127);
}

void EndGroup(pid_t pid) {
  kill(-pid, SIGTERM);
  // 50 waits of 20 ms give about one second before SIGKILL.
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& env, int keepFd)
    : m_pid(Spawn(argv, env, -1, keepFd)) {}

ChildProcess::~ChildProcess() {
  if (m_pid > 0 && !m_reaped) EndGroup(m_pid);
}

bool ChildProcess::Running() {
  if (m_pid <= 0 || m_reaped) return false;
  // Once reaped, the pid may be given to another process, so m_reaped stops later waits and
  // signals.
  if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) m_reaped = true;
  return !m_reaped;
}

int ChildProcess::SignalAndWait(int signal, std::chrono::milliseconds limit) {
  if (m_pid <= 0 || m_reaped) return -1;
  kill(m_pid, signal);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_reaped = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // m_reaped stays false on a timeout, so the destructor still ends the child.
  return -1;
}

RunResult Run(const std::vector<std::string>& argv, const Environment& env, std::chrono::milliseconds limit) {
  RunResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;
  const pid_t pid = Spawn(argv, env, fds[1], -1);
  // While the parent held this write end, read would never report end of file.
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, int(left.count())) <= 0) break;
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.output.append(buffer, std::size_t(n));
  }
  close(fds[0]);
  int status = 0;
  if (std::chrono::steady_clock::now() >= deadline) {
    EndGroup(pid);
    return result;
  }
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // The <= lets a trailing empty entry count: "/bin:" has size 5, start becomes 5, and the current
  // directory is tried.
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

}  // namespace e2e
