// kestrune-cli: the command line beside the program, run without a display.
#include <iostream>

#include "cli/command_line.h"
#include "platform/afx/app/console_main.h"

namespace {
int Run(int argc, char** argv) {
  return RunCommandLine(argc, argv, CommandStreams{std::cout, std::cerr, AfxStandardErrorIsTerminal(), &std::cin});
}
}  // namespace

int main(int argc, char** argv) { return AfxConsoleMain(argc, argv, &Run); }
