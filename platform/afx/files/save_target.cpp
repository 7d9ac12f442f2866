#include "platform/afx/files/save_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace afx {
namespace {

// As many links in a row as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

SaveTargetKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return SaveTargetKind::regular;
  if (S_ISDIR(mode)) return SaveTargetKind::directory;
  if (S_ISFIFO(mode)) return SaveTargetKind::fifo;
  if (S_ISCHR(mode)) return SaveTargetKind::characterDevice;
  if (S_ISBLK(mode)) return SaveTargetKind::blockDevice;
  if (S_ISSOCK(mode)) return SaveTargetKind::socket;
  return SaveTargetKind::unknown;
}

// The link's text, or false with errno set.
bool ReadLink(const std::string& path, std::size_t size, std::string* text) {
  std::vector<char> buffer(size + 1);
  const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
  if (n < 0) return false;
  if (std::size_t(n) >= buffer.size()) return ReadLink(path, buffer.size() * 2, text);  // grew meanwhile
  text->assign(buffer.data(), std::size_t(n));
  return true;
}

// Where the links' text leads: the first name that is no link, or where a dangling one points.
SaveTarget FollowLinkText(const std::string& path) {
  SaveTarget target{path, SaveTargetKind::missing, 0};
  for (int links = 0;; ++links) {
    struct stat st;
    if (::lstat(target.path.c_str(), &st) != 0) {
      if (errno != ENOENT) target = {target.path, SaveTargetKind::unreachable, errno};
      return target;  // a dangling link names where the new file goes, as a redirection makes it
    }
    if (!S_ISLNK(st.st_mode)) {
      target.kind = KindOf(st.st_mode);
      return target;
    }
    if (links == kMaxLinks) return {target.path, SaveTargetKind::unreachable, ELOOP};
    std::string text;
    if (!ReadLink(target.path, std::size_t(st.st_size > 0 ? st.st_size : 255), &text))
      return {target.path, SaveTargetKind::unreachable, errno};
    const std::filesystem::path link(text);
    target.path =
        link.is_absolute() ? link.string() : (std::filesystem::path(target.path).parent_path() / link).string();
  }
}

}  // namespace

SaveTarget ResolveSaveTarget(const std::string& path) {
  // The kind as the kernel follows the links, which is also right for links whose text names no
  // path (a descriptor's link under /proc: "pipe:[…]"); only a regular file, which a save replaces
  // by a rename, needs the path that the links' text leads to, and it must lead to that file.
  struct stat followed;
  if (::stat(path.c_str(), &followed) != 0)
    return errno == ENOENT ? FollowLinkText(path) : SaveTarget{path, SaveTargetKind::unreachable, errno};
  const SaveTargetKind kind = KindOf(followed.st_mode);
  if (kind != SaveTargetKind::regular) return {path, kind, 0};
  SaveTarget target = FollowLinkText(path);
  if (target.kind == SaveTargetKind::regular) return target;
  if (target.kind == SaveTargetKind::unreachable) return target;
  return {path, SaveTargetKind::unknown, 0};  // e.g. the link of a descriptor whose file was deleted
}

const char* SaveTargetKindName(SaveTargetKind kind) {
  switch (kind) {
    case SaveTargetKind::missing:
      return "a new file";
    case SaveTargetKind::regular:
      return "a regular file";
    case SaveTargetKind::directory:
      return "a directory";
    case SaveTargetKind::fifo:
      return "a FIFO";
    case SaveTargetKind::characterDevice:
      return "a character device";
    case SaveTargetKind::blockDevice:
      return "a block device";
    case SaveTargetKind::socket:
      return "a socket";
    case SaveTargetKind::unknown:
      break;
    case SaveTargetKind::unreachable:
      return "a name that cannot be followed";
  }
  return "a file of an unknown kind";
}

}  // namespace afx
