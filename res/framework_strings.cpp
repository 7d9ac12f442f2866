// The framework's standard texts as this program shows them: the status bar's idle text and
// indicators, the system-menu prompts, the file dialogs, and the document machinery's errors
// (%1 is the file's name).

#include "platform/afx/resources.h"
#include "platform/afx/standard_strings.h"
#include "platform/win32/messages.h"

namespace {

// In the file errors %1 stands at the start, in the middle or at the end of the sentence, so the
// name has to be substituted and cannot simply be put in front. With a file called a.lif, "%1 was
// not found." becomes "a.lif was not found." and "Seek failed on %1." becomes "Seek failed on
// a.lif." The messages about failing to open, save or create a document and about the file format
// have no %1 and name no file. Unlike the command prompts, none of these texts has a newline, so
// each is a single text with no tooltip half.
constexpr platform::StringResource kFrameworkStrings[] = {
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
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FILE_GENERIC, "An unexpected error occurred while accessing %1."},
    {AFX_IDP_FILE_NOT_FOUND, "%1 was not found."},
    {AFX_IDP_FILE_BAD_PATH, "%1 contains an invalid path."},
    {AFX_IDP_FILE_TOO_MANY_OPEN, "%1 could not be opened because there are too many open files."},
    {AFX_IDP_FILE_ACCESS_DENIED, "Access to %1 was denied."},
    {AFX_IDP_FILE_INVALID_FILE, "An invalid file handle was used with %1."},
    {AFX_IDP_FILE_REMOVE_CURRENT, "%1 could not be removed because it is the current directory."},
    {AFX_IDP_FILE_DIR_FULL, "%1 could not be created because the directory is full."},
    {AFX_IDP_FILE_BAD_SEEK, "Seek failed on %1."},
    {AFX_IDP_FILE_HARD_IO, "A hardware error occurred while accessing %1."},
    {AFX_IDP_FILE_SHARING, "A sharing violation occurred while accessing %1."},
    {AFX_IDP_FILE_LOCKING, "A locking violation occurred while accessing %1."},
    {AFX_IDP_FILE_DISKFULL, "Disk full while accessing %1."},
    {AFX_IDP_FILE_EOF, "An attempt was made to access %1 past its end."},
};

// The language fixes no order between the static objects of different source files, so this
// registration must not count on running before or after the ones that register other strings.
const platform::ResourceRegistration registration([] { platform::RegisterStrings(kFrameworkStrings); });

}  // namespace
