#pragma once
// What CFile needs of an open file: the reader and the atomic save behind it implement this.
// Every call but Abort raises CFileException on failure.

#include <memory>
#include <string>

#include "platform/afx/core/exception.h"
#include "platform/win32/types.h"

namespace afx {

class FileChannel {
 public:
  virtual ~FileChannel() = default;
  virtual UINT Read(void* buffer, UINT count) = 0;
  virtual void Write(const void* buffer, UINT count) = 0;
  virtual std::uint64_t Length() const = 0;
  virtual void Close() = 0;
  // Releases the file without raising; a save in progress is discarded.
  virtual void Abort() noexcept = 0;
};

// The cause for a failed open of path with this errno. A missing file in a missing directory
// is a bad path, not a missing file.
int OpenFailureCause(int osError, const std::string& path);

// Open for reading; null with *error filled on failure.
std::unique_ptr<FileChannel> OpenForReading(const std::string& path, CFileException* error);

// Open a save that replaces path (the file its links lead to) at Close(); with streamsInPlace, a
// FIFO or a character device is written in place instead of refused. Null with *error filled on
// failure; a target of a kind that is never saved over fails with the cause none.
std::unique_ptr<FileChannel> OpenForSaving(const std::string& path, bool streamsInPlace, CFileException* error);

}  // namespace afx
