/*
 * Hands the exit code to the toolkit backend's PostQuit.
 */
#include "platform/win32/quit.h"

#include "platform/win32/win32_backend.h"

void PostQuitMessage(int nExitCode) { platform::Win32Toolkit().PostQuit(nExitCode); }
