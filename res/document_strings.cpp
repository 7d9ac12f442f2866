// The application's name and the two document types' strings. A document string has seven
// fields separated by newlines: window title, document name, File New name, filter name,
// filter extension, file type id, file type name.

#include "platform/afx/resources/resources.h"
#include "res/resource.h"

namespace {

constexpr platform::StringResource kDocumentStrings[] = {
    {AFX_IDS_APP_TITLE, "Kestrune"},
    {IDR_LIFETYPE, "\nLife\nLife\nLife Files (*.lif)\n.lif\nLifes.Document\nLifes Document"},
    {IDR_SORTTYPE, "\nSort\nSort\nSort Files (*.sor)\n.sor\nSorts.Document\nSorts Document"},
};

const platform::ResourceRegistration registration([] { platform::RegisterStrings(kDocumentStrings); });

}  // namespace
