#pragma once
// Ids of the framework's standard texts. The texts themselves live in the program's string
// table, as every text the user reads does; the framework looks them up by these ids.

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

// Captions and the catch-all filter of the file dialogs.
constexpr UINT AFX_IDS_OPENFILE = 0xF000;
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;
constexpr UINT AFX_IDS_ALLFILTER = 0xF002;

// What the document machinery says when a document cannot be opened, saved or created.
// The general texts are used when the error has no text of its own.
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF100;
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF101;
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF102;
// An archive ran out of bytes or met data it cannot read.
constexpr UINT AFX_IDP_FAILED_INVALID_FORMAT = 0xF103;

// File errors, one text per cause of a file exception, %1 standing for the file's name. The id
// of a cause is AFX_IDP_FILE_NONE + cause, the causes numbered in this order; "none" has no text.
constexpr UINT AFX_IDP_FILE_NONE = 0xF110;
constexpr UINT AFX_IDP_FILE_GENERIC = 0xF111;
constexpr UINT AFX_IDP_FILE_NOT_FOUND = 0xF112;
constexpr UINT AFX_IDP_FILE_BAD_PATH = 0xF113;
constexpr UINT AFX_IDP_FILE_TOO_MANY_OPEN = 0xF114;
constexpr UINT AFX_IDP_FILE_ACCESS_DENIED = 0xF115;
constexpr UINT AFX_IDP_FILE_INVALID_FILE = 0xF116;
constexpr UINT AFX_IDP_FILE_REMOVE_CURRENT = 0xF117;
constexpr UINT AFX_IDP_FILE_DIR_FULL = 0xF118;
constexpr UINT AFX_IDP_FILE_BAD_SEEK = 0xF119;
constexpr UINT AFX_IDP_FILE_HARD_IO = 0xF11A;
constexpr UINT AFX_IDP_FILE_SHARING = 0xF11B;
constexpr UINT AFX_IDP_FILE_LOCKING = 0xF11C;
constexpr UINT AFX_IDP_FILE_DISKFULL = 0xF11D;
constexpr UINT AFX_IDP_FILE_EOF = 0xF11E;
