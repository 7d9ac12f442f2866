#pragma once
// Ids of the program's resources and of its own commands. The framework's standard ids
// (ID_FILE_NEW, ID_APP_ABOUT, ...) come from the platform.

#include "platform/win32/messages.h"
#include "platform/win32/types.h"

// Resources. 128 names the Life type's document string, menu and icon and the main frame's
// menu, accelerators, toolbar and toolbar bitmap; 129 the Sort type's document string, menu and icon.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_LIFETYPE = 128;
constexpr UINT IDR_SORTTYPE = 129;
constexpr UINT IDC_CELL_CURSOR = 131;
constexpr UINT VS_VERSION_INFO = 1;

// The program's own commands; all of them are on the toolbar only.
constexpr UINT ID_OPEN_LIFE = 32771;
constexpr UINT ID_OPEN_SORT = 32772;
constexpr UINT ID_RANDOM_INIT = 32773;
constexpr UINT ID_START = 32774;
constexpr UINT ID_SPEED_UP = 32776;
constexpr UINT ID_SLOW_DOWN = 32777;
constexpr UINT ID_CELL_COLOR = 32779;
constexpr UINT ID_SHOW_GRID = 32780;
constexpr UINT ID_CLEAR_ALL = 32781;
constexpr UINT ID_STOP = 32783;
