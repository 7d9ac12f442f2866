#pragma once
// The entry of a program that puts no window on the screen, such as a command-line tool: the
// toolkit runs without a display (the window system, off-screen windows, DirectDraw surfaces and
// files all work, nothing is shown), the toolkit takes none of the program's arguments, and a
// message box, which no one could answer, is written to standard error and answered OK.

// Runs body(argc, argv) in that setting and returns its result.
int AfxConsoleMain(int argc, char** argv, int (*body)(int argc, char** argv));

// Whether standard error is a terminal, where a progress line may be rewritten in place.
bool AfxStandardErrorIsTerminal();
