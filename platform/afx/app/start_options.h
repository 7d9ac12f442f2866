#pragma once
// The options a program answers before it opens a window: --help and --version. They are read
// before the toolkit starts, so that both work where there is no display, and the program ends
// after writing its answer on standard output.

#include <optional>
#include <ostream>

// When the arguments (argv[1] onwards) hold --help or --version, writes the answer to out and
// gives the exit status (0); otherwise nothing. --help wins when both are given. The program's
// name comes from argv[0], its title from string AFX_IDS_APP_TITLE and its version from the
// version block (VS_VERSION_INFO, id 1), each with a fallback when it is missing.
std::optional<int> AfxAnswerStartOption(int argc, char** argv, std::ostream& out);
