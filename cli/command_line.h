#pragma once
// The command line of kestrune-cli: its subcommands, their options and help, and the exit status
// of a run (0 success, 1 usage error, 2 bad input, with one line on err saying what is wrong).

#include <istream>
#include <ostream>

struct CommandStreams {
  std::ostream& out;
  std::ostream& err;
  // err is a terminal: long commands keep a progress line there.
  bool progress = false;
  // What "-" reads as an input; none: "-" cannot be read.
  std::istream* in = nullptr;
};

// Runs one command line (argv[0] is the program). Must run where the toolkit runs (AfxConsoleMain
// for the program, the test application in tests), since painting uses off-screen windows.
int RunCommandLine(int argc, char** argv, const CommandStreams& streams);
