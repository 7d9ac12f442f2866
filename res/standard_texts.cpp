// The framework's standard texts, in the program's string table beside its own.

#include "platform/afx/resources/standard_texts.h"

#include "platform/afx/resources/resources.h"

namespace {

const platform::ResourceRegistration registration([] { platform::RegisterStrings(platform::StandardTexts()); });

}  // namespace
