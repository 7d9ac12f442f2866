#include <QCoreApplication>
#include <QThread>

#include "platform/qt/qt_backend.h"

void platform::qt::QtWin32Backend::PostQuit(int nExitCode) {
  // Qt remembers a quit asked for outside any loop and would end the next modal loop at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(nExitCode);
}
