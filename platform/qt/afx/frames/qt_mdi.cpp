#include "platform/qt/afx/frames/qt_mdi.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/qt/qt_backend.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"
#include "platform/win32/window_styles.h"

namespace platform::qt {
namespace {

constexpr int kCascadeStep = 26;  // how far each new child frame lies from the one before
constexpr int kCascadeSteps = 8;

// The window of an MDI sub-window: the one whose client widget the sub-window holds.
HWND WindowOfSubWindow(const QMdiSubWindow* sub) { return sub ? WidgetHost::WindowOfWidget(sub->widget()) : nullptr; }

// A sub-window's close box asks its window, which decides (WM_CLOSE), as a top-level window does.
// The message is posted: closing may destroy the sub-window, which must not happen inside its own
// close event.
class SubWindowCloseFilter : public QObject {
 public:
  SubWindowCloseFilter(HWND hWnd, QObject* parent) : QObject(parent), m_hWnd(hWnd) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    return true;
  }

 private:
  HWND m_hWnd;
};

}  // namespace

MdiClientHost::MdiClientHost() : MdiClientHost(new QMdiArea) {}

MdiClientHost::MdiClientHost(QMdiArea* area) : WidgetHost(area, area) {}

MdiClientHost::~MdiClientHost() {
  m_handler = nullptr;
  QObject::disconnect(m_connection);
}

QMdiArea* MdiClientHost::Area() const { return static_cast<QMdiArea*>(Frame()); }

MdiClientHost* MdiClientHost::Of(HWND hWnd) { return dynamic_cast<MdiClientHost*>(WidgetHost::Of(hWnd)); }

void MdiClientHost::Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) {
  WidgetHost::Attach(hWnd, parent, cs);
  m_connection = QObject::connect(Area(), &QMdiArea::subWindowActivated, Area(),
                                  [this](QMdiSubWindow* sub) { OnSubWindowActivated(sub); });
  // The keys of document windows: Ctrl+F4 closes the active one, as its close box does;
  // Ctrl+F6 and Ctrl+Shift+F6 go to the next and the previous one. Hidden with the area (during
  // print preview), they do nothing.
  const std::pair<QKeySequence, std::function<void()>> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_F4),
       [this] {
         if (m_reported) PostMessage(m_reported, WM_CLOSE, 0, 0);
       }},
      {QKeySequence(Qt::CTRL | Qt::Key_F6), [this] { Area()->activateNextSubWindow(); }},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), [this] { Area()->activatePreviousSubWindow(); }},
  };
  for (const auto& [sequence, action] : keys) {
    auto* shortcut = new QShortcut(sequence, Area(), nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, Area(), action);
  }
}

void MdiClientHost::SetActivationHandler(std::function<void(HWND)> handler) { m_handler = std::move(handler); }

void MdiClientHost::OnSubWindowActivated(QMdiSubWindow*) {
  // The current sub-window stays current while the program's window is inactive; only a change of
  // it is an activation.
  HWND current = WindowOfSubWindow(Area()->currentSubWindow());
  if (current == m_going || current == m_reported) return;
  m_reported = current;
  if (m_handler) m_handler(current);
}

HWND MdiClientHost::Active() const { return m_reported; }

void MdiClientHost::Activate(HWND hWndChild) {
  MdiChildHost* child = MdiChildHost::Of(hWndChild);
  if (!child || hWndChild == m_going) return;
  Area()->setActiveSubWindow(child->SubWindow());
  // A sub-window in a hidden main window takes no activation; the program's idea of the active
  // child follows the request all the same.
  if (m_reported != hWndChild) {
    m_reported = hWndChild;
    if (m_handler) m_handler(hWndChild);
  }
}

void MdiClientHost::ChildGoing(HWND hWndChild) {
  m_going = hWndChild;
  if (m_reported == hWndChild) ActivatePrevious(hWndChild);
  // Out of the area before it is deleted: an area that sees a sub-window vanish while it has no
  // active one of its own (the program's window inactive, or behind a message box) activates the
  // next one in the order they were made, which is not the one that was active before.
  if (MdiChildHost* child = MdiChildHost::Of(hWndChild); child && child->SubWindow())
    if (Area()->subWindowList().contains(child->SubWindow())) Area()->removeSubWindow(child->SubWindow());
}

void MdiClientHost::ActivatePrevious(HWND hWndGoing) {
  // The most recently active of the others takes over.
  const QList<QMdiSubWindow*> history = Area()->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    HWND candidate = WindowOfSubWindow(*it);
    if (candidate && candidate != hWndGoing && IsWindowVisible(candidate)) {
      Activate(candidate);
      return;
    }
  }
  m_reported = nullptr;
  if (m_handler) m_handler(nullptr);
}

std::vector<HWND> MdiClientHost::Children() const {
  std::vector<HWND> result;
  for (QMdiSubWindow* sub : Area()->subWindowList(QMdiArea::CreationOrder))
    if (HWND hWnd = WindowOfSubWindow(sub); hWnd && hWnd != m_going && IsWindow(hWnd)) result.push_back(hWnd);
  return result;
}

bool MdiClientHost::IsMaximized(HWND hWndChild) const {
  MdiChildHost* child = MdiChildHost::Of(hWndChild);
  return child && child->SubWindow() && child->SubWindow()->isMaximized();
}

bool MdiClientHost::IsMinimized(HWND hWndChild) const {
  MdiChildHost* child = MdiChildHost::Of(hWndChild);
  return child && child->SubWindow() && child->SubWindow()->isMinimized();
}

void MdiClientHost::Cascade() {
  // Like the platform's: every child that is not minimised gets the same size, each one a title
  // bar further down and right, the active one on top.
  QList<QMdiSubWindow*> subs;
  for (QMdiSubWindow* sub : Area()->subWindowList(QMdiArea::StackingOrder))
    if (sub->isVisible() && !sub->isMinimized()) subs.push_back(sub);
  if (subs.isEmpty()) return;
  const QSize area = Area()->viewport()->size();
  const int step = std::max(kCascadeStep, subs.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QSize size(std::max(200, area.width() * 2 / 3), std::max(150, area.height() * 2 / 3));
  int offset = 0;
  for (QMdiSubWindow* sub : subs) {
    if (sub->isMaximized()) sub->showNormal();
    if (offset + size.height() > area.height() || offset + size.width() > area.width()) offset = 0;
    sub->setGeometry(QRect(QPoint(offset, offset), size));
    sub->raise();
    offset += step;
  }
}

void MdiClientHost::Tile() { Area()->tileSubWindows(); }

void MdiClientHost::ArrangeIcons() {
  int x = 0;
  const int bottom = Area()->viewport()->height();
  for (QMdiSubWindow* sub : Area()->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized() || !sub->isVisible()) continue;
    sub->move(x, bottom - sub->height());
    x += sub->width();
  }
}

MdiChildHost::MdiChildHost() : WidgetHost(new QMdiSubWindow, new PaneWidget) {
  SubWindow()->setWidget(Client());
  SubWindow()->setAttribute(Qt::WA_DeleteOnClose, false);
}

MdiChildHost::~MdiChildHost() = default;

QMdiSubWindow* MdiChildHost::SubWindow() const { return static_cast<QMdiSubWindow*>(Frame()); }

MdiChildHost* MdiChildHost::Of(HWND hWnd) { return dynamic_cast<MdiChildHost*>(WidgetHost::Of(hWnd)); }

void MdiChildHost::Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) {
  auto* client = dynamic_cast<MdiClientHost*>(parent);
  QMdiArea* area = client ? client->Area() : nullptr;
  CREATESTRUCT placed = cs;
  if (area && (cs.cx <= 0 || cs.cy <= 0)) {
    // Like the platform's default placement: each new child a step further down and right.
    const QSize size = area->size();
    const int step = kCascadeStep * int(area->subWindowList().size() % kCascadeSteps);
    placed.x = step;
    placed.y = step;
    placed.cx = std::max(200, size.width() * 2 / 3);
    placed.cy = std::max(150, size.height() * 2 / 3);
  }
  WidgetHost::Attach(hWnd, nullptr, placed);
  if (area) {
    area->addSubWindow(SubWindow());
    SubWindow()->setGeometry(placed.x, placed.y, placed.cx, placed.cy);
  }
  SubWindow()->installEventFilter(new SubWindowCloseFilter(hWnd, SubWindow()));
}

void MdiChildHost::Show(int nCmdShow) {
  QMdiSubWindow* sub = SubWindow();
  if (!sub) return;
  switch (nCmdShow) {
    case SW_HIDE:
      sub->hide();
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      sub->showMinimized();
      break;
    case SW_SHOWMAXIMIZED:
      sub->showMaximized();
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      sub->showNormal();
      break;
    default:
      sub->show();
      break;
  }
}

UINT MdiChildHost::SizeType() const {
  QMdiSubWindow* sub = SubWindow();
  if (!sub) return SIZE_RESTORED;
  if (sub->isMinimized()) return SIZE_MINIMIZED;
  if (sub->isMaximized()) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

}  // namespace platform::qt

namespace platform {

WindowHost* qt::QtFramesBackend::CreateMdiClientHost() { return new qt::MdiClientHost; }
WindowHost* qt::QtFramesBackend::CreateMdiChildHost() { return new qt::MdiChildHost; }
MdiArea* qt::QtFramesBackend::MdiAreaOf(HWND hWndMDIClient) { return qt::MdiClientHost::Of(hWndMDIClient); }

}  // namespace platform
