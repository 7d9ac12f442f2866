#pragma once
// Ids of the frames' standard texts (those of the document machinery are in framework_strings.h).
// The texts live in the program's string table, as every text the user reads does; the framework
// looks them up by these ids.

#include "platform/win32/types.h"

// Prompts of the window-control commands of the system menus, and of the document windows
// listed in the Window menu.
constexpr UINT AFX_IDS_SCSIZE = 0xEF00;
constexpr UINT AFX_IDS_SCMOVE = 0xEF01;
constexpr UINT AFX_IDS_SCMINIMIZE = 0xEF02;
constexpr UINT AFX_IDS_SCMAXIMIZE = 0xEF03;
constexpr UINT AFX_IDS_SCNEXTWINDOW = 0xEF04;
constexpr UINT AFX_IDS_SCPREVWINDOW = 0xEF05;
constexpr UINT AFX_IDS_SCCLOSE = 0xEF06;
constexpr UINT AFX_IDS_SCRESTORE = 0xEF12;
constexpr UINT AFX_IDS_SCTASKLIST = 0xEF13;
constexpr UINT AFX_IDS_MDICHILD = 0xEF1F;

// The Close button of print preview; its string is a command prompt like any other.
constexpr UINT AFX_ID_PREVIEW_CLOSE = 0xF005;

// Print preview's bar: the labels of its buttons (the Two Page button says One Page while two
// pages are on view) and the status bar's description of the pages on view, "Page %u" for one
// and "Pages %u-%u" for two, as the two first fields of its string.
constexpr UINT AFX_IDS_ONEPAGE = 0xF1E0;
constexpr UINT AFX_IDS_TWOPAGE = 0xF1E1;
constexpr UINT AFX_IDS_PREVIEWPAGEDESC = 0xF1E4;
constexpr UINT AFX_IDS_PREVIEW_PRINT = 0xF1E5;
constexpr UINT AFX_IDS_PREVIEW_NEXT = 0xF1E6;
constexpr UINT AFX_IDS_PREVIEW_PREV = 0xF1E7;
constexpr UINT AFX_IDS_PREVIEW_ZOOMIN = 0xF1E8;
constexpr UINT AFX_IDS_PREVIEW_ZOOMOUT = 0xF1E9;
constexpr UINT AFX_IDS_PREVIEW_CLOSELABEL = 0xF1EA;
