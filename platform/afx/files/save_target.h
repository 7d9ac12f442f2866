#pragma once
// What a save would write to: the file a name stands for once its symbolic links are followed,
// and what kind of file that is. A save replaces the file a link points to and keeps the link,
// and never replaces a FIFO, a device or a socket with a regular file.
//
// Names are bytes: nothing here decodes them, so a name that is not valid UTF-8 is written back
// to exactly the file it names.

#include <string>

namespace afx {

enum class SaveTargetKind {
  missing,  // no file yet: a save makes a new one
  regular,
  directory,
  fifo,
  characterDevice,
  blockDevice,
  socket,
  unknown,
  unreachable,  // a link loop, a folder that cannot be searched, ...: osError says why
};

struct SaveTarget {
  // A regular or missing file: the name with its links followed, the file a save replaces or
  // makes; any other kind: the name itself, which opens the file through its links.
  std::string path;
  SaveTargetKind kind = SaveTargetKind::missing;
  int osError = 0;  // for unreachable
};

SaveTarget ResolveSaveTarget(const std::string& path);

// "a FIFO", "a socket", ...: the kind as a message names it.
const char* SaveTargetKindName(SaveTargetKind kind);

}  // namespace afx
