/*
 * Passes the colour index to the toolkit backend and returns its answer.
 */
#include "platform/win32/sys_colors.h"

#include "platform/win32/win32_backend.h"

DWORD GetSysColor(int nIndex) { return platform::Win32Toolkit().SysColor(nIndex); }
