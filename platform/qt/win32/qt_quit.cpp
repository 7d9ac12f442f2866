#include <QCoreApplication>
#include <QThread>

#include "platform/win32/quit.h"

void PostQuitMessage(int nExitCode) {
  // Qt remembers a quit asked for outside any loop and would end the next modal loop at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(nExitCode);
}
