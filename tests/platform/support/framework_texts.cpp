// The framework's standard texts that the platform's tests read. The program keeps the full table
// with its own resources; the platform's tests link none of the program, so they register the
// texts they check here, and the application's title for an application without a name.

#include "platform/afx/core/exception.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/afx/resources/resources.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/win32/messages.h"

namespace {

constexpr UINT FileError(int cause) { return AFX_IDP_FILE_NONE + UINT(cause); }

constexpr platform::StringResource kTexts[] = {
    {AFX_IDS_APP_TITLE, "Kestrune"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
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
    {FileError(CFileException::fileNotFound), "%1 was not found."},
    {FileError(CFileException::accessDenied), "Access to %1 was denied."},
    {FileError(CFileException::diskFull), "Disk full while accessing %1."},
};

const platform::ResourceRegistration registration([] { platform::RegisterStrings(kTexts); });

}  // namespace
