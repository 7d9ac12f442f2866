#include "platform/afx/files/file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;
constexpr UINT kExclusiveSaveFlags = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary;
constexpr UINT kReadFlags = CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary;

// The cause of the CFileException that action raises, or -1 when it raises none.
template <class Action>
int CauseRaisedBy(Action action, CString* fileName = nullptr) {
  try {
    action();
  } catch (CFileException& e) {
    if (fileName) *fileName = e.m_strFileName;
    return e.m_cause;
  }
  return -1;
}

TEST(CFile, SaveThenReadGivesTheBytesAndLength) {
  TempDir dir;
  const std::string path = dir.File("a.lif");
  {
    CFile file(path.c_str(), kExclusiveSaveFlags);
    file.Write("\x01\x02\x03", 3);
    file.Write("\xFF", 1);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Close();
  }
  CFile file(path.c_str(), kReadFlags);
  EXPECT_EQ(file.GetLength(), 4u);
  unsigned char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{1, 2, 3, 0xFF}));
  EXPECT_EQ(file.Read(buffer, 8), 0u);
}

TEST(CFile, OpenFailuresCarryTheirCauseAndTheFileName) {
  TempDir dir;
  struct Row {
    const char* what;
    std::string path;
    UINT flags;
    int cause;
  } rows[] = {
      {"missing file", dir.File("missing.lif"), kReadFlags, CFileException::fileNotFound},
      {"missing folder, read", dir.File("no/such.lif"), kReadFlags, CFileException::badPath},
      {"missing folder, save", dir.File("no/such.lif"), kExclusiveSaveFlags, CFileException::badPath},
      {"folder read as a file", dir.path().string(), kReadFlags, CFileException::accessDenied},
      {"folder saved over", dir.path().string(), kExclusiveSaveFlags, CFileException::accessDenied},
      // Denied even to root: the kernel's attribute file system takes no new files (EACCES when
      // mounted writable, EROFS when read-only).
      {"unwritable folder", "/sys/kestrune.lif", kExclusiveSaveFlags, CFileException::accessDenied},
  };
  for (const Row& row : rows) {
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(row.path.c_str(), row.flags, &error)) << row.what;
    EXPECT_EQ(error.m_cause, row.cause) << row.what;
    EXPECT_EQ(error.m_strFileName, row.path.c_str()) << row.what;
    EXPECT_FALSE(file.IsOpen()) << row.what;

    CString raisedName;
    EXPECT_EQ(CauseRaisedBy([&] { CFile raising(row.path.c_str(), row.flags); }, &raisedName), row.cause) << row.what;
    EXPECT_EQ(raisedName, row.path.c_str()) << row.what;
  }
}

// Only a regular file is read: a FIFO would block the open until a writer came, and a device
// would read as endless or empty content. Each fails at once, with no cause of its own.
TEST(CFile, OnlyARegularFileOpensForReading) {
  TempDir dir;
  const std::string fifo = dir.File("fifo.lif");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = dir.File("socket.lif");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  for (const std::string& path : {fifo, socketPath, std::string("/dev/zero"), std::string("/dev/null")}) {
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path.c_str(), kReadFlags, &error)) << path;
    EXPECT_EQ(error.m_cause, CFileException::none) << path;
    EXPECT_FALSE(file.IsOpen()) << path;
  }
  ::close(listening);
}

TEST(CFile, ErrnoMapsToThePlatformsCauses) {
  struct Row {
    int osError;
    int cause;
  } rows[] = {
      {ENOENT, CFileException::fileNotFound},     {EACCES, CFileException::accessDenied},
      {EPERM, CFileException::accessDenied},      {EROFS, CFileException::accessDenied},
      {ENOSPC, CFileException::diskFull},         {EDQUOT, CFileException::diskFull},
      {EMFILE, CFileException::tooManyOpenFiles}, {EIO, CFileException::hardIO},
      {ENOTDIR, CFileException::badPath},         {0, CFileException::none},
  };
  for (const Row& row : rows) EXPECT_EQ(CFileException::OsErrorToException(row.osError), row.cause) << row.osError;
}

// A save over an existing file, ended in each of the ways that must keep the old file.
TEST(CFile, UnfinishedSaveLeavesTheOldFileAndNoLeftovers) {
  enum Ending { abort, destroy };
  for (Ending ending : {abort, destroy}) {
    TempDir dir;
    const std::string path = dir.File("a.lif");
    WriteBytes(path, {'o', 'l', 'd'});
    {
      CFile file(path.c_str(), kExclusiveSaveFlags);
      file.Write("new contents", 12);
      if (ending == abort) file.Abort();
    }
    EXPECT_EQ(ReadBytes(path), (Bytes{'o', 'l', 'd'})) << ending;
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.lif"}) << ending;
  }
}

TEST(CFile, CompletedSaveReplacesTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("a.lif");
  WriteBytes(path, {'o', 'l', 'd', '!', '!'});
  CFile file(path.c_str(), kExclusiveSaveFlags);
  file.Write("ab", 2);
  EXPECT_EQ(ReadBytes(path).size(), 5u);  // nothing visible before Close
  file.Close();
  EXPECT_EQ(ReadBytes(path), (Bytes{'a', 'b'}));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.lif"});
}

// A save replaces the file its name leads to: through a link (relative, absolute, a chain, one
// that points nowhere yet) the file behind it gets the bytes and the link stays a link; an existing
// file keeps its permissions; nothing is left beside either.
TEST(CFile, SaveFollowsLinksAndKeepsPermissions) {
  const struct Row {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name -> what it points to
    const char* saved;                                       // the name the save is given
    const char* written;                                     // the regular file that must get the bytes
    mode_t mode;                                             // of the written file before; 0: none
  } rows[] = {
      {"plain file", {}, "a.lif", "a.lif", 0640},
      {"relative link", {{"link.lif", "a.lif"}}, "link.lif", "a.lif", 0604},
      {"absolute link", {{"link.lif", "@/a.lif"}}, "link.lif", "a.lif", 0600},
      {"chain of links", {{"one.lif", "two.lif"}, {"two.lif", "sub/a.lif"}}, "one.lif", "sub/a.lif", 0644},
      {"link to a new file", {{"link.lif", "new.lif"}}, "link.lif", "new.lif", 0},
  };
  for (const Row& row : rows) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    const std::string written = dir.File(row.written);
    if (row.mode != 0) {
      WriteBytes(written, {'o', 'l', 'd'});
      ASSERT_EQ(::chmod(written.c_str(), row.mode), 0);
    }
    for (const auto& [name, target] : row.links)
      std::filesystem::create_symlink(target[0] == '@' ? dir.File(target.substr(2)) : target, dir.path() / name);
    const auto entriesBefore = [&] {
      std::vector<std::string> names = dir.Entries();
      if (row.mode == 0) names.push_back(row.written);
      std::sort(names.begin(), names.end());
      return names;
    }();

    CFile file(dir.File(row.saved).c_str(), kExclusiveSaveFlags);
    file.Write("new", 3);
    file.Close();

    EXPECT_EQ(ReadBytes(written), (Bytes{'n', 'e', 'w'})) << row.what;
    for (const auto& link : row.links)
      EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / link.first)) << row.what << ": " << link.first;
    struct stat st;
    ASSERT_EQ(::stat(written.c_str(), &st), 0) << row.what;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 07777, row.mode != 0 ? row.mode : 0666 & ~mask) << row.what;  // a new file's as any
    EXPECT_EQ(dir.Entries(), entriesBefore) << row.what;
  }
}

using test_support::FileSizeLimit;

TEST(CFile, SaveThatCannotBeWrittenFailsAtCloseAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("a.lif");
  WriteBytes(path, {'o', 'l', 'd'});
  const std::vector<char> contents(3000, 'x');
  int cause = -1;
  {
    FileSizeLimit limit(1000);
    cause = CauseRaisedBy([&] {
      CFile file(path.c_str(), kExclusiveSaveFlags);
      file.Write(contents.data(), UINT(contents.size()));
      file.Close();
    });
  }
  EXPECT_EQ(cause, CFileException::diskFull);
  EXPECT_EQ(ReadBytes(path), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.lif"});
}

// Runs action as a user who may not write into dir and gives its result (0..120); nullopt when no
// such user can be had. Root drops to the unprivileged user in a child process (tests run as
// root); another user has the directory's write permission taken away for the call.
std::optional<int> WithoutWriteAccessTo(const std::filesystem::path& dir, const std::function<int()>& action) {
  constexpr int kNoSuchUser = 121;
  const auto mayCreateIn = [&dir] {
    std::string probe = (dir / "probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  };
  if (::geteuid() != 0) {
    ::chmod(dir.c_str(), 0555);
    std::optional<int> result;
    if (!mayCreateIn()) result = action();
    ::chmod(dir.c_str(), 0700);
    return result;
  }
  ::chmod(dir.c_str(), 0755);  // the other user may enter and read, not write
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);  // a save that blocks ends the child, and fails the test
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || mayCreateIn())
      ::_exit(kNoSuchUser);
    ::_exit(action());
  }
  int status = 0;
  const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
  ::chmod(dir.c_str(), 0700);
  if (!waited) return std::nullopt;
  if (!WIFEXITED(status)) return -1000 - WTERMSIG(status);
  if (WEXITSTATUS(status) == kNoSuchUser) return std::nullopt;
  return WEXITSTATUS(status);
}

// A writable file in a directory that its user may not write: the save cannot be made beside it,
// so it rewrites the file in place. A file that is new or read-only still cannot be saved, a FIFO
// is never saved over (no cause of its own), and nothing blocks.
TEST(CFile, SaveInADirectoryThatCannotBeWrittenRewritesAWritableFileInPlace) {
  const struct Row {
    const char* what;
    mode_t mode;  // of the existing file; 0: none
    bool fifo;
    int cause;  // raised by the save, −1 for none
    const char* contents;
  } rows[] = {
      {"writable file", 0666, false, -1, "new contents"},
      {"read-only file", 0444, false, CFileException::accessDenied, "old"},
      {"new file", 0, false, CFileException::accessDenied, nullptr},
      {"fifo", 0666, true, CFileException::none, nullptr},
  };
  for (const Row& row : rows) {
    TempDir dir;
    const std::string path = dir.File("a.lif");
    if (row.fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), row.mode), 0);
    } else if (row.mode != 0) {
      WriteBytes(path, {'o', 'l', 'd'});
      ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
    }
    const std::optional<int> result = WithoutWriteAccessTo(dir.path(), [&] {
      return 1 + CauseRaisedBy([&] {
               CFile file(path.c_str(), kExclusiveSaveFlags);
               file.Write("new contents", 12);
               file.Close();
             });
    });
    if (!result) GTEST_SKIP() << "no user without write permission on a directory is available";
    EXPECT_EQ(*result, 1 + row.cause) << row.what;
    if (row.contents) {
      const std::string text(row.contents);
      EXPECT_EQ(ReadBytes(path), Bytes(text.begin(), text.end())) << row.what;
    }
    EXPECT_EQ(dir.Entries(), row.mode != 0 ? std::vector<std::string>{"a.lif"} : std::vector<std::string>{})
        << row.what;
  }
}

TEST(CFile, WrongDirectionAndClosedFileRaise) {
  TempDir dir;
  const std::string path = dir.File("a.lif");
  WriteBytes(path, {1});
  char byte = 0;
  CFile reading(path.c_str(), kReadFlags);
  EXPECT_EQ(CauseRaisedBy([&] { reading.Write(&byte, 1); }), CFileException::accessDenied);
  CFile saving(dir.File("b.lif").c_str(), kExclusiveSaveFlags);
  EXPECT_EQ(CauseRaisedBy([&] { saving.Read(&byte, 1); }), CFileException::accessDenied);
  CFile closed;
  EXPECT_EQ(CauseRaisedBy([&] { closed.Read(&byte, 1); }), CFileException::invalidFile);
}

}  // namespace
