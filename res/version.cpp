// The version block: version 1.0.0.1, US English with the Unicode code page.

#include "platform/afx/resources/resources.h"
#include "res/resource.h"

namespace {

// The version stands here twice, as numbers and as the text "1, 0, 0, 1". Nothing derives one from
// the other, so they must be changed together, along with the version written out in the About
// box.
platform::VersionInfo Version() {
  platform::VersionInfo info;
  info.fileVersion = {1, 0, 0, 1};
  info.productVersion = {1, 0, 0, 1};
  info.fileOS = VOS_WINDOWS32;
  info.fileType = VFT_APP;
  // Language and code page together identify the block of strings, conventionally written
  // 040904B0.
  info.language = 0x0409;
  info.codePage = 0x04B0;
  info.strings = {
      {"CompanyName", "Kestrune"},
      {"FileDescription", "Kestrune  Application"},
      {"FileVersion", "1, 0, 0, 1"},
      {"InternalName", "Kestrune"},
      {"LegalCopyright", "Copyright (C) 2026"},
      {"OriginalFilename", "Kestrune.EXE"},
      {"ProductName", "Kestrune Application"},
      {"ProductVersion", "1, 0, 0, 1"},
  };
  return info;
}

const platform::ResourceRegistration registration([] { platform::RegisterVersionInfo(VS_VERSION_INFO, Version()); });

}  // namespace
