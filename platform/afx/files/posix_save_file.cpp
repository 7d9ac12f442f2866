// Saving backend of CFile: plain POSIX calls on the name's bytes, so that every failure carries
// its errno and a name that is not valid UTF-8 is saved to exactly the file it names.
//
// A regular file (or a new one) is replaced atomically: the bytes go to a new file beside it,
// which is synced and renamed over it only when Close() succeeds; until then, and after any
// failure, the old file is as it was and nothing is left beside it. A symbolic link is followed,
// so the file it points to is replaced and the link stays a link. Where no file can be made beside
// it (a directory the user may not write) but the old file is a regular file the user may write,
// the old file is rewritten in place instead, as the platform itself saves.
//
// A FIFO or a character device is never replaced by a regular file: a save with streamsInPlace
// writes into it as a shell redirection does, and any other save refuses it, as it refuses a
// socket, a block device or a file of an unknown kind, with no cause of its own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/afx/files/file_channel.h"
#include "platform/afx/files/save_target.h"

namespace afx {
namespace {

// Bytes gathered before a write(): callers hand over a few bytes at a time.
constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

// open() again while a signal interrupts it; -1 with errno set.
int OpenRetrying(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// An open file descriptor written through a buffer; what happens at the end is the subclass's.
class WriteChannel : public FileChannel {
 public:
  WriteChannel(int fd, std::string name) : m_fd(fd), m_name(std::move(name)) { m_buffer.reserve(kBufferBytes); }

  UINT Read(void*, UINT) override { AfxThrowFileException(CFileException::accessDenied, EBADF, m_name.c_str()); }

  void Write(const void* buffer, UINT count) override {
    if (m_fd < 0) AfxThrowFileException(CFileException::genericException, -1, m_name.c_str());
    const char* bytes = static_cast<const char*>(buffer);
    if (m_buffer.size() + count > kBufferBytes) Flush();
    if (count >= kBufferBytes) {
      WriteOut(bytes, count);
    } else {
      m_buffer.insert(m_buffer.end(), bytes, bytes + count);
    }
    m_length += count;
  }

  std::uint64_t Length() const override { return m_length; }

 protected:
  void Flush() {
    WriteOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
  }

  // Closes the descriptor, raising on a failure; errors of a close interrupted by a signal are
  // not errors (the descriptor is gone either way on Linux).
  void CloseDescriptor() {
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
  }

  void DropDescriptor() noexcept {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
  }

  [[noreturn]] void Fail(int osError) {
    Abort();
    CFileException::ThrowOsError(osError, m_name.c_str());
  }

  int m_fd;
  std::string m_name;  // as the caller named the file, for messages

 private:
  void WriteOut(const char* bytes, std::size_t count) {
    while (count > 0) {
      const ssize_t n = ::write(m_fd, bytes, count);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(errno);
      if (n == 0) Fail(EIO);
      bytes += n;
      count -= std::size_t(n);
    }
  }

  std::vector<char> m_buffer;
  std::uint64_t m_length = 0;
};

// A new file beside the target that takes its place at Close().
class ReplaceChannel final : public WriteChannel {
 public:
  ReplaceChannel(int fd, std::string temporary, std::string target, std::string name)
      : WriteChannel(fd, std::move(name)), m_temporary(std::move(temporary)), m_target(std::move(target)) {}
  ~ReplaceChannel() override { Abort(); }

  void Close() override {
    Flush();
    if (::fdatasync(m_fd) != 0) Fail(errno);
    CloseDescriptor();
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) Fail(errno);
    m_temporary.clear();
  }

  void Abort() noexcept override {
    DropDescriptor();
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
  }

 private:
  std::string m_temporary;
  std::string m_target;
};

// The target itself, written where it is: a FIFO, a device, or a regular file that cannot be
// replaced. Nothing can be taken back once written.
class InPlaceChannel final : public WriteChannel {
 public:
  using WriteChannel::WriteChannel;
  ~InPlaceChannel() override { Abort(); }

  void Close() override {
    Flush();
    struct stat st;
    if (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode) && ::fdatasync(m_fd) != 0) Fail(errno);
    CloseDescriptor();
  }

  void Abort() noexcept override { DropDescriptor(); }
};

std::nullptr_t Refuse(CFileException* error, int osError, const std::string& path) {
  error->m_cause = osError == 0 ? CFileException::none : OpenFailureCause(osError, path);
  // A folder that exists but takes no new file (the kernel's own file systems say ENOENT) denies
  // the save; a save never looks for a file that should already be there.
  if (error->m_cause == CFileException::fileNotFound) error->m_cause = CFileException::accessDenied;
  error->m_lOsError = osError == 0 ? -1 : osError;
  return nullptr;
}

// A name beside target no other save uses: the target's own name (shortened so that the whole
// stays within a file name's limit) hidden behind a dot, and a number.
std::string TemporaryName(const std::filesystem::path& target, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const std::string base = target.filename().string().substr(0, 200);
  const auto clock = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::uint64_t serial = counter.fetch_add(1);
  const std::uint64_t tag = clock ^ (std::uint64_t(::getpid()) << 32) ^ (serial * 2654435761u) ^ attempt;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx~", static_cast<unsigned long long>(tag & 0xFFFFFFFFFFFFull));
  return (target.parent_path() / ("." + base + suffix)).string();
}

// Opens a new file beside target with the permissions a save should leave: those of the file it
// replaces (and its owner, where that may be given), or those of any new file. -1 with errno set.
int CreateBeside(const std::string& target, const struct stat* old, std::string* temporary) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    *temporary = TemporaryName(target, attempt);
    const int fd = OpenRetrying(*temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    if (old != nullptr) {
      if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Only the owner's own groups may be given; the file then stays the saver's.
      }
      if (::fchmod(fd, old->st_mode & 07777) != 0) {
        // The new file keeps the permissions of any new file.
      }
    }
    return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::unique_ptr<FileChannel> OpenForSaving(const std::string& path, bool streamsInPlace, CFileException* error) {
  if (path.empty()) {
    error->m_cause = CFileException::badPath;
    error->m_lOsError = ENOENT;
    return nullptr;
  }
  const SaveTarget target = ResolveSaveTarget(path);
  switch (target.kind) {
    case SaveTargetKind::missing:
    case SaveTargetKind::regular:
      break;
    case SaveTargetKind::fifo:
    case SaveTargetKind::characterDevice: {
      if (!streamsInPlace) return Refuse(error, 0, path);
      // A FIFO waits here for its reader, as a redirection into it does.
      const int fd = OpenRetrying(target.path, O_WRONLY);
      if (fd < 0) return Refuse(error, errno, target.path);
      struct stat st;
      if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);  // another kind of file took its place since it was looked at
        return Refuse(error, 0, path);
      }
      return std::make_unique<InPlaceChannel>(fd, path);
    }
    case SaveTargetKind::directory:
      return Refuse(error, EISDIR, path);
    case SaveTargetKind::unreachable:
      return Refuse(error, target.osError, target.path);
    case SaveTargetKind::blockDevice:
    case SaveTargetKind::socket:
    case SaveTargetKind::unknown:
      return Refuse(error, 0, path);
  }

  struct stat old;
  const bool exists = target.kind == SaveTargetKind::regular && ::stat(target.path.c_str(), &old) == 0;
  // A file its user may not write is not replaced either, though its folder would allow it.
  if (exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
    return Refuse(error, errno, target.path);
  std::string temporary;
  const int fd = CreateBeside(target.path, exists ? &old : nullptr, &temporary);
  if (fd >= 0) return std::make_unique<ReplaceChannel>(fd, temporary, target.path, path);
  const int osError = errno;
  if (exists && (osError == EACCES || osError == EPERM)) {
    // Without blocking, in case a FIFO has taken the file's place since it was looked at.
    const int direct = OpenRetrying(target.path, O_WRONLY | O_TRUNC | O_NONBLOCK);
    if (direct < 0) return Refuse(error, errno, target.path);
    struct stat st;
    const int flags = ::fcntl(direct, F_GETFL);
    if (::fstat(direct, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(direct, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      ::close(direct);
      return Refuse(error, 0, path);
    }
    return std::make_unique<InPlaceChannel>(direct, path);
  }
  return Refuse(error, osError, target.path);
}

}  // namespace afx
