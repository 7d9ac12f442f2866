// The end signals (qt_end_signals.h) through a pipe: the handler only writes the signal's number,
// which is all a signal handler may safely do, and the event loop reads it.
#include "platform/qt/afx/app/qt_end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <memory>

#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/wnd.h"
#include "platform/win32/messages.h"
#include "platform/win32/quit.h"

namespace platform::qt {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

constexpr int kExitRetryMs = 200;

int g_writeEnd = -1;

void OnEndSignal(int signalNumber) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // A full pipe already holds a request: nothing is lost by dropping this one.
  if (g_writeEnd >= 0 && write(g_writeEnd, &byte, 1) < 0) errno = saved;
  errno = saved;
}

// File > Exit: the command the menu item sends, through the same route and handlers. While a
// modal dialog runs (a message box, or the save prompt of an earlier request), the menu cannot be
// reached either: the request waits for the dialog to end, and requests meanwhile are one.
void EndAsFileExit() {
  static bool s_bRunning = false;
  static bool s_bWaiting = false;
  if (s_bRunning || s_bWaiting) return;
  if (QApplication::activeModalWidget() != nullptr) {
    s_bWaiting = true;
    QTimer::singleShot(kExitRetryMs, [] {
      s_bWaiting = false;
      EndAsFileExit();
    });
    return;
  }
  CWinApp* app = AfxGetApp();
  CWnd* main = app != nullptr ? app->m_pMainWnd : nullptr;
  if (main == nullptr || main->GetSafeHwnd() == nullptr) {
    PostQuitMessage(0);
    return;
  }
  s_bRunning = true;
  main->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
  s_bRunning = false;
}

struct State {
  int fds[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
  struct sigaction previous[std::size(kSignals)] = {};
};

State* g_state = nullptr;

}  // namespace

EndSignals::EndSignals() {
  auto state = std::make_unique<State>();
  if (pipe2(state->fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  state->notifier = std::make_unique<QSocketNotifier>(state->fds[0], QSocketNotifier::Read);
  const int readEnd = state->fds[0];
  QObject::connect(state->notifier.get(), &QSocketNotifier::activated, [readEnd] {
    unsigned char buffer[16];
    bool any = false;
    while (read(readEnd, buffer, sizeof buffer) > 0) any = true;
    if (any) EndAsFileExit();
  });
  g_writeEnd = state->fds[1];
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &state->previous[i]);
  g_state = state.release();
}

EndSignals::~EndSignals() {
  if (g_state == nullptr) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_state->previous[i], nullptr);
  g_writeEnd = -1;
  g_state->notifier.reset();
  close(g_state->fds[0]);
  close(g_state->fds[1]);
  delete g_state;
  g_state = nullptr;
}

}  // namespace platform::qt
