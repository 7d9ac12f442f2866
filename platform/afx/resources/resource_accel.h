#pragma once
// Accelerator tables: the keys that send a command without going through a menu.

#include <vector>

#include "platform/win32/types.h"

// Flags of an accelerator entry. Every entry of the program names a virtual key.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// Virtual keys beyond the letters, whose codes are their capital ASCII letters ('N').
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F6 = 0x75;

struct ACCEL {
  BYTE fVirt;  // FVIRTKEY with any of FSHIFT, FCONTROL, FALT
  WORD key;    // the virtual key
  WORD cmd;    // the command sent
  friend bool operator==(const ACCEL&, const ACCEL&) = default;
};

namespace platform {
using AcceleratorTable = std::vector<ACCEL>;
}
