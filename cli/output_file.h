#pragma once
// How every output of the command line is opened, and why one could not be written. An output is
// saved as the program saves a document (a regular file replaced only once the new one is
// complete, a symbolic link followed and kept), except that a FIFO or a character device is
// written in place, as cp and a shell redirection write them; any other kind of file is refused.

#include <string>

#include "platform/afx/files/file.h"

inline constexpr UINT kOutputFileFlags =
    CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary | CFile::modeStreamInPlace;

// Why a file could not be read or written: the system's message, or else the platform's cause.
std::string FileErrorText(const CFileException& e);
// What follows "FILE: cannot be written: " for this failure of the output path.
std::string OutputFailureText(const std::string& path, const CFileException& e);
