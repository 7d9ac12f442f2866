/*
 * Answers through POSIX isatty, which returns 1 for a terminal.
 */
#include <unistd.h>

#include "platform/afx/app/console_main.h"

bool AfxStandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }
