// A windowless program's entry: a Qt application on the offscreen platform, given only the
// program's name so that arguments such as -style stay the program's own.
#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/afx/app/console_main.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/qt/qt_backend.h"

int AfxConsoleMain(int argc, char** argv, int (*body)(int argc, char** argv)) {
  // Never a display: the program may run where there is none (a thumbnailer, a build).
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The toolkit's own notes (such as a missing runtime directory) mean nothing to the program's
  // user, whose standard error carries the program's messages only.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  std::string name = argc > 0 && argv[0] ? argv[0] : "kestrune";
  int toolkitArgc = 1;
  char* toolkitArgv[] = {name.data(), nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  platform::qt::QtBackend backend;
  platform::BackendInstallation installed(backend);
  const std::string shortName = name.substr(name.find_last_of('/') + 1);
  platform::SetUnattendedMessageBoxHandler([shortName](const MessageBoxCall& call) {
    std::fprintf(stderr, "%s: %s\n", shortName.c_str(), call.text.str().c_str());
    return IDOK;
  });
  const int result = body(argc, argv);
  platform::SetUnattendedMessageBoxHandler(nullptr);
  return result;
}
