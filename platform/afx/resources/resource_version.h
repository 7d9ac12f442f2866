#pragma once
// The version block: fixed version numbers and the named strings of one translation.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win32/types.h"

constexpr DWORD VOS_WINDOWS32 = 0x00000004;  // made for 32-bit Windows
constexpr DWORD VFT_APP = 0x00000001;        // an application

namespace platform {

struct VersionInfo {
  std::array<WORD, 4> fileVersion{};  // most significant part first: 1, 0, 0, 1
  std::array<WORD, 4> productVersion{};
  DWORD fileOS = VOS_WINDOWS32;
  DWORD fileType = VFT_APP;
  WORD language = 0;  // translation: language id and code page
  WORD codePage = 0;
  std::vector<std::pair<std::string, std::string>> strings;  // name and value, in order

  // The value of a named string, or null.
  const std::string* Value(std::string_view name) const {
    for (const auto& [key, value] : strings)
      if (key == name) return &value;
    return nullptr;
  }
};

}  // namespace platform
