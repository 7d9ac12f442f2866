/*
 * Answers for the three lock keys through the toolkit backend; other keys get 0 without asking it.
 */
#include "platform/win32/key_state.h"

#include "platform/win32/win32_backend.h"

SHORT GetKeyState(int nVirtKey) {
  if (nVirtKey != VK_CAPITAL && nVirtKey != VK_NUMLOCK && nVirtKey != VK_SCROLL) return 0;
  return platform::Win32Toolkit().IsKeyLocked(nVirtKey) ? 1 : 0;
}
