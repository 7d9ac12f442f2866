// Saving backend of CFile: Qt's QSaveFile writes a temporary file beside the target and renames
// it over the target on commit, so a failed save leaves the previous file intact. Where no file
// can be made beside it (a directory the user may not write) but the target is a regular file the
// user may write, the target is rewritten in place instead, as the platform itself saves.
//
// QSaveFile needs two checks beyond commit(): an unbuffered write that comes up short is not
// remembered as an error, and a failing flush inside commit() can still report success. Writes
// therefore stay buffered, each write's count is checked, and the buffer is flushed (and checked)
// before commit() is asked to put the file in place.
#include <sys/stat.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <optional>

#include "platform/afx/files/file_channel.h"
#include "platform/qt/qt_backend.h"

namespace afx {
namespace {

// The errno Qt left behind is the one of the failing system call; Qt's own error kind is the
// fallback when no system call failed.
int FailureCause(int osError, QFileDevice::FileError kind) {
  if (osError != 0) return CFileException::OsErrorToException(osError);
  switch (kind) {
    case QFileDevice::ResourceError:
      return CFileException::diskFull;
    case QFileDevice::PermissionsError:
      return CFileException::accessDenied;
    default:
      return CFileException::genericException;
  }
}

class SaveChannel : public FileChannel {
 public:
  explicit SaveChannel(std::string path) : m_path(std::move(path)) { m_file.emplace(QString::fromStdString(m_path)); }
  ~SaveChannel() override { Abort(); }

  // The open save; after a failure or Abort() the save is gone and every call raises.
  QSaveFile& File() {
    if (!m_file) AfxThrowFileException(CFileException::genericException, -1, m_path.c_str());
    return *m_file;
  }

  UINT Read(void*, UINT) override { AfxThrowFileException(CFileException::accessDenied, EBADF, m_path.c_str()); }

  void Write(const void* buffer, UINT count) override {
    errno = 0;
    qint64 written = File().write(static_cast<const char*>(buffer), qint64(count));
    if (written != qint64(count)) Fail(errno);
  }

  std::uint64_t Length() const override { return std::uint64_t(m_file ? m_file->pos() : 0); }

  void Close() override {
    errno = 0;
    if (!File().flush()) Fail(errno);
    errno = 0;
    if (!File().commit()) Fail(errno);
    m_file.reset();
  }

  void Abort() noexcept override {
    if (!m_file) return;
    m_file->cancelWriting();
    m_file.reset();  // removes the temporary file
  }

 private:
  [[noreturn]] void Fail(int osError) {
    int cause = FailureCause(osError, m_file->error());
    Abort();
    throw CFileException(cause, osError != 0 ? osError : -1, m_path.c_str());
  }

  std::string m_path;
  std::optional<QSaveFile> m_file;
};

}  // namespace
}  // namespace afx

std::unique_ptr<afx::FileChannel> platform::qt::QtFilesBackend::OpenForSaving(const std::string& path,
                                                                              CFileException* error) {
  using namespace afx;
  auto channel = std::make_unique<SaveChannel>(path);
  // Only over a regular file: opened directly, a FIFO would block until a reader came.
  struct stat st;
  channel->File().setDirectWriteFallback(::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode));
  errno = 0;
  if (channel->File().open(QIODevice::WriteOnly)) return channel;
  int osError = errno;
  if (osError == 0 && QFileInfo(QString::fromStdString(path)).isDir()) osError = EISDIR;
  error->m_cause = osError != 0 ? OpenFailureCause(osError, path) : FailureCause(0, channel->File().error());
  error->m_lOsError = osError != 0 ? osError : -1;
  return nullptr;
}
