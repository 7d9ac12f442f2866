// The framework's standard texts for the platform's tests, which link none of the program: the
// same table the program registers, and the application's title for an application without a
// name.

#include "platform/afx/resources/resources.h"
#include "platform/afx/resources/standard_texts.h"
#include "platform/win32/messages.h"

namespace {

void RegisterTexts() {
  platform::RegisterStrings(platform::StandardTexts());
  platform::RegisterString(AFX_IDS_APP_TITLE, "Kestrune");
}

const platform::ResourceRegistration registration(&RegisterTexts);

}  // namespace
