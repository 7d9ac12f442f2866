#pragma once
// The framework's own texts (the messages of the open and save machinery, dialog titles, the
// all-files filter) and the lookup of strings by id. Every text the framework shows goes through
// AfxLoadString, so that the program's string table (the resource store, resources.h) is the one
// place texts come from.

#include "platform/afx/core/cstring.h"
#include "platform/win32/types.h"

// Texts of the framework, by string id.
constexpr UINT AFX_IDS_UNTITLED = 0xF080;         // "Untitled": title base of a template without a name
constexpr UINT AFX_IDS_SAVEFILE = 0xF081;         // "Save As": caption of the save dialog
constexpr UINT AFX_IDS_OPENFILE = 0xF082;         // "Open": caption of the open dialog
constexpr UINT AFX_IDS_ALLFILTER = 0xF083;        // "All Files (*.*)"
constexpr UINT AFX_IDS_NEWTYPE_CAPTION = 0xF084;  // "New": caption of the document-type chooser
constexpr UINT AFX_IDS_MORE_WINDOWS = 0xF085;     // "&More Windows...": the Window menu's last item
constexpr UINT AFX_IDS_SELECT_WINDOW = 0xF086;    // "Select Window": the dialog it opens

// Prompts of the document machinery.
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;     // "Failed to open document."
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;     // "Failed to save document."
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103;            // "Save changes to %1?"
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;   // "Failed to create empty document."
constexpr UINT AFX_IDP_FAILED_INVALID_FORMAT = 0xF105;  // "Unexpected file format."
// Prompts of printing.
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF106;  // "Could not start print job."
constexpr UINT AFX_IDP_NO_PRINTER_INSTALLED = 0xF107;   // printing without a dialog, and no printer
// The message of each CFileException cause (0 none .. 14 endOfFile) is AFX_IDP_FILE_NONE + cause;
// causes with no message of their own have no text.
constexpr UINT AFX_IDP_FILE_NONE = 0xF120;

// The text of string nID from the program's string table. FALSE (and rString empty) when there
// is none.
BOOL AfxLoadString(UINT nID, CString& rString);
// The text of string nIDS with every "%1" replaced by lpsz1; empty when there is no such string.
void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
