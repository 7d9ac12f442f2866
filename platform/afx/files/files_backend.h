#pragma once
// What CFile needs of a toolkit: the atomic save (a new file written beside the old one and put
// in its place when it is complete). Reading needs nothing of it. The portable code reaches it
// only through FilesToolkit().

#include <memory>
#include <string>

#include "platform/afx/files/file_channel.h"

namespace afx {

class FilesBackend {
 public:
  virtual ~FilesBackend() = default;
  // Opens a save that replaces path at Close(); null with *error filled on failure.
  virtual std::unique_ptr<FileChannel> OpenForSaving(const std::string& path, CFileException* error) = 0;
};

// The installed backend's files; ends the program with a message when none is installed.
FilesBackend& FilesToolkit();
void SetFilesBackend(FilesBackend* backend);

}  // namespace afx
