#pragma once
// Files of every kind a save may meet, made in a test's own folder: never a system device. The
// character device is a node of the null device's own numbers (what is written to it is thrown
// away), the block device one of a number set aside for local use that no driver claims (it cannot
// even be opened), so that a save that went wrong could harm nothing.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace test_support {

enum class Node { fifo, characterDevice, blockDevice, socket };

// Makes path a node of that kind; false with errno set when the system refuses it (mknod of a
// device needs privileges the tests may not have).
inline bool MakeNode(const std::string& path, Node node) {
  switch (node) {
    case Node::fifo:
      return ::mkfifo(path.c_str(), 0666) == 0;
    case Node::characterDevice:
      return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Node::blockDevice:
      return ::mknod(path.c_str(), S_IFBLK | 0666, makedev(240, 0)) == 0;
    case Node::socket: {
      sockaddr_un address = {};
      address.sun_family = AF_UNIX;
      if (path.size() >= sizeof(address.sun_path)) return errno = ENAMETOOLONG, false;
      std::copy(path.begin(), path.end(), address.sun_path);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) return false;
      const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
      ::close(fd);  // the node stays
      return bound;
    }
  }
  return false;
}

// The targets a save may be pointed at. A link points at a sibling named "pointed": a FIFO, or a
// regular file holding "old". A byte name is a regular file the save itself makes.
enum class SaveTarget { fifo, characterDevice, blockDevice, socket, directory, linkToFifo, linkToFile, byteName };

// Makes the target at path (with its sibling pointed, for a link) and returns what path must still
// be once the save is done, in KindOf's words; nothing when the system refuses a device node.
// Every other kind the system must make, or the returned kind names the failure.
inline std::optional<std::string> MakeSaveTarget(SaveTarget target, const std::string& path,
                                                 const std::string& pointed) {
  auto made = [](bool ok, const char* kind) { return std::string(ok ? kind : "not made"); };
  switch (target) {
    case SaveTarget::fifo:
      return made(MakeNode(path, Node::fifo), "fifo");
    case SaveTarget::characterDevice:
      if (!MakeNode(path, Node::characterDevice)) return std::nullopt;
      return "character device";
    case SaveTarget::blockDevice:
      if (!MakeNode(path, Node::blockDevice)) return std::nullopt;
      return "block device";
    case SaveTarget::socket:
      return made(MakeNode(path, Node::socket), "socket");
    case SaveTarget::directory:
      return made(std::filesystem::create_directory(path), "directory");
    case SaveTarget::linkToFifo:
    case SaveTarget::linkToFile: {
      const bool pointedMade = target == SaveTarget::linkToFifo
                                   ? MakeNode(pointed, Node::fifo)
                                   : bool(std::ofstream(pointed, std::ios::binary) << "old");
      std::error_code error;
      std::filesystem::create_symlink(std::filesystem::path(pointed).filename(), path, error);
      return made(pointedMade && !error, "link");
    }
    case SaveTarget::byteName:
      return "regular";
  }
  return "not made";
}

// What path is, without following a link: "fifo", "character device", "block device", "socket",
// "link", "regular", "directory", or "missing".
inline std::string KindOf(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISCHR(st.st_mode)) return "character device";
  if (S_ISBLK(st.st_mode)) return "block device";
  if (S_ISSOCK(st.st_mode)) return "socket";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISDIR(st.st_mode)) return "directory";
  return "regular";
}

// Everything written into a FIFO, read by a thread of its own while the test writes. Bytes() ends
// the reading: a reader that no writer ever came to is let go, so a save that refused the FIFO
// never leaves the test waiting.
class FifoReader {
 public:
  explicit FifoReader(std::string path) : m_path(std::move(path)), m_thread([this] { Read(); }) {}
  ~FifoReader() { Bytes(); }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  const std::string& Bytes() {
    if (m_thread.joinable()) {
      // A writer of our own, at once gone, ends a reader still waiting in its open (or about to
      // wait there); after a real writer it is refused (no reader left) or adds nothing.
      while (!m_done.load()) {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      m_thread.join();
    }
    return m_bytes;
  }

 private:
  void Read() {
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      char buffer[4096];
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        m_bytes.append(buffer, std::size_t(n));
      }
      ::close(fd);
    }
    m_done.store(true);
  }

  std::string m_path;
  std::string m_bytes;
  std::atomic<bool> m_done{false};
  std::thread m_thread;
};

}  // namespace test_support
