/*
 * Ends the Qt event loop with the given code through QCoreApplication's static exit.
 */
#include <QCoreApplication>

#include "platform/win32/quit.h"

void PostQuitMessage(int nExitCode) { QCoreApplication::exit(nExitCode); }
