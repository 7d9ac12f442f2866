// The toolkit's messages while it opens its display (qt_display_guard.h). Its warnings name the
// cause ("could not connect to display :9"); its fatal message, which follows, is the end. Held
// until then, they are said again once the display is open.
#include "platform/qt/afx/app/qt_display_guard.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::qt {
namespace {

std::string g_program;
QStringList g_held;  // the messages so far
QtMessageHandler g_previous = nullptr;

void OnToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    // The first line of the toolkit's own explanation when no warning came before it.
    const QString reason = !g_held.isEmpty() ? g_held.first() : message.section('\n', 0, 0).trimmed();
    std::fprintf(stderr, "%s: cannot open a display: %s\n", g_program.c_str(), qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(1);
  }
  g_held << message.trimmed();  // the cause, should the display not open
}

}  // namespace

DisplayGuard::DisplayGuard(const char* program) {
  std::string name = program != nullptr ? program : "";
  g_program = name.substr(name.find_last_of('/') + 1);
  g_held.clear();
  g_previous = qInstallMessageHandler(OnToolkitMessage);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(g_previous);
  g_previous = nullptr;
  for (const QString& warning : g_held) qWarning().noquote() << warning;
  g_held.clear();
}

}  // namespace platform::qt
