#pragma once
// The framework's standard texts: the status bar's idle text and indicators, the system-menu
// prompts, print preview's labels, the file dialogs and the New chooser, and the document
// machinery's messages (%1 is the file's name), one per cause of a file error.
//
// They are texts the user reads, so they live in the string table like the program's own: a
// program registers them with its resources, and may then replace any of them by registering the
// same id again.

#include <span>

#include "platform/afx/resources/resources.h"

namespace platform {

// The standard texts, by id, for RegisterStrings.
std::span<const StringResource> StandardTexts();

}  // namespace platform
