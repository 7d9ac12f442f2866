/*
 * Holds the framework's default texts as one constant table of id and string pairs, which
 * StandardTexts hands out as a span for registration. Rows for file errors get their id computed
 * from the exception's cause, while the others name theirs directly. Nothing is looked up or
 * formatted here, so the placeholders stay in the strings for whoever shows them.
 */
#include "platform/afx/resources/standard_texts.h"

#include "platform/afx/core/exception.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/win32/messages.h"

namespace platform {
namespace {

// Turns a file exception's cause into its text id by adding it to a base, so the ids must stay in
// the order of the causes. With a base of 0xF110, cause 2 gives 0xF112 and cause 13 gives 0xF11D.
// It is constexpr because the constexpr table below calls it.
constexpr UINT FileError(int cause) { return AFX_IDP_FILE_NONE + UINT(cause); }

// Placeholders are part of each text's contract: a reworded text must keep its %1, and the page
// description its %u fields in number and order, with the newline that ends each of its two forms.
// An ampersand marks the access key of a label. The cause "none" has no row, since it is no error.
constexpr StringResource kStandardTexts[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {AFX_IDS_SCSIZE, "Change the window size"},
    {AFX_IDS_SCMOVE, "Change the window position"},
    {AFX_IDS_SCMINIMIZE, "Reduce the window to an icon"},
    {AFX_IDS_SCMAXIMIZE, "Enlarge the window to full size"},
    {AFX_IDS_SCNEXTWINDOW, "Switch to the next document window"},
    {AFX_IDS_SCPREVWINDOW, "Switch to the previous document window"},
    {AFX_IDS_SCCLOSE, "Close the active window and prompts to save the documents"},
    {AFX_IDS_SCRESTORE, "Restore the window to normal size"},
    {AFX_IDS_SCTASKLIST, "Activate Task List"},
    {AFX_IDS_MDICHILD, "Activate this window"},
    {AFX_IDS_ONEPAGE, "&One Page"},
    {AFX_IDS_TWOPAGE, "&Two Page"},
    {AFX_IDS_PREVIEWPAGEDESC, "Page %u\nPages %u-%u\n"},
    {AFX_IDS_PREVIEW_PRINT, "&Print..."},
    {AFX_IDS_PREVIEW_NEXT, "&Next Page"},
    {AFX_IDS_PREVIEW_PREV, "Pre&v Page"},
    {AFX_IDS_PREVIEW_ZOOMIN, "Zoom &In"},
    {AFX_IDS_PREVIEW_ZOOMOUT, "Zoom &Out"},
    {AFX_IDS_PREVIEW_CLOSELABEL, "&Close"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_NEWTYPE_CAPTION, "New"},
    {AFX_IDS_MORE_WINDOWS, "&More Windows..."},
    {AFX_IDS_SELECT_WINDOW, "Select Window"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job."},
    {AFX_IDP_NO_PRINTER_INSTALLED,
     "Before you can perform printer-related tasks such as page setup or printing a document, you need to "
     "install a printer."},
    {FileError(CFileException::genericException), "An unexpected error occurred while accessing %1."},
    {FileError(CFileException::fileNotFound), "%1 was not found."},
    {FileError(CFileException::badPath), "%1 contains an invalid path."},
    {FileError(CFileException::tooManyOpenFiles), "%1 could not be opened because there are too many open files."},
    {FileError(CFileException::accessDenied), "Access to %1 was denied."},
    {FileError(CFileException::invalidFile), "An incorrect file handle was associated with %1."},
    {FileError(CFileException::removeCurrentDir), "%1 could not be removed because it is the current directory."},
    {FileError(CFileException::directoryFull), "%1 could not be created because the directory is full."},
    {FileError(CFileException::badSeek), "Seek failed on %1."},
    {FileError(CFileException::hardIO), "A hardware I/O error was reported while accessing %1."},
    {FileError(CFileException::sharingViolation), "A sharing violation occurred while accessing %1."},
    {FileError(CFileException::lockViolation), "A locking violation occurred while accessing %1."},
    {FileError(CFileException::diskFull), "Disk full while accessing %1."},
    {FileError(CFileException::endOfFile), "An attempt was made to access %1 past its end."},
};

}  // namespace

// The span points at the table itself, which has static storage, so it stays valid for the whole
// run and copies nothing.
std::span<const StringResource> StandardTexts() { return kStandardTexts; }

}  // namespace platform
