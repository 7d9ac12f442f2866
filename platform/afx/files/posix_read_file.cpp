// Reading backend of CFile: plain POSIX calls, so that every failure carries its errno.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/afx/files/file_channel.h"

namespace afx {
namespace {

class ReadChannel : public FileChannel {
 public:
  ReadChannel(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
  ~ReadChannel() override { Abort(); }

  UINT Read(void* buffer, UINT count) override {
    UINT done = 0;
    while (done < count) {
      ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) CFileException::ThrowOsError(errno, m_path.c_str());
      if (n == 0) break;
      done += UINT(n);
    }
    return done;
  }

  void Write(const void*, UINT) override { AfxThrowFileException(CFileException::accessDenied, EBADF, m_path.c_str()); }

  std::uint64_t Length() const override {
    struct stat st;
    if (::fstat(m_fd, &st) != 0) CFileException::ThrowOsError(errno, m_path.c_str());
    return std::uint64_t(st.st_size);
  }

  void Close() override {
    int fd = m_fd;
    m_fd = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) CFileException::ThrowOsError(errno, m_path.c_str());
  }

  void Abort() noexcept override {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
  }

 private:
  int m_fd;
  std::string m_path;
};

// A file that exists but is no document: the open fails with no cause of its own, so the reader
// shows its general message.
std::nullptr_t NotADocument(CFileException* error) {
  error->m_cause = CFileException::none;
  error->m_lOsError = -1;
  return nullptr;
}

// A FIFO, a device or a socket: never read as a document, and not even opened when seen in time,
// so that opening a device has no effect of its own.
bool IsSpecialFile(const struct stat& st) { return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode); }

// Once open, the file is read as usual: its reads wait for their bytes. False with errno set.
bool ReadsBlock(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

std::unique_ptr<FileChannel> OpenForReading(const std::string& path, CFileException* error) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && IsSpecialFile(st)) return NotADocument(error);
  // Without blocking: a FIFO put in the file's place since the check would otherwise wait for a
  // writer for ever.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  int osError = fd < 0 ? errno : 0;
  if (fd >= 0) {
    if (::fstat(fd, &st) != 0 || !ReadsBlock(fd)) {
      osError = errno;
    } else if (IsSpecialFile(st)) {
      ::close(fd);
      return NotADocument(error);
    } else if (S_ISDIR(st.st_mode)) {
      // A directory opens for reading on Linux; as a document it is a file that cannot be accessed.
      osError = EISDIR;
    }
    if (osError != 0) ::close(fd);
  }
  if (osError == 0) return std::make_unique<ReadChannel>(fd, path);
  error->m_cause = OpenFailureCause(osError, path);
  error->m_lOsError = osError;
  return nullptr;
}

}  // namespace afx
