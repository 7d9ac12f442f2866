#include "platform/qt/afx/frames/qt_frame_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/win32/window.h"

namespace platform::qt {
namespace {

constexpr char kRecentPlaceholder[] = "platform.recentPlaceholder";

QString ToQString(const CString& text) { return QString::fromUtf8(text.str().data(), qsizetype(text.str().size())); }

bool IsWindowCommand(UINT id) {
  return id == ID_WINDOW_NEW || id == ID_WINDOW_ARRANGE || id == ID_WINDOW_CASCADE || id == ID_WINDOW_TILE_HORZ;
}

Qt::Key KeyOf(WORD vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key(Qt::Key_A + (vk - 'A'));
  if (vk >= '0' && vk <= '9') return Qt::Key(Qt::Key_0 + (vk - '0'));
  if (vk >= 0x70 && vk <= 0x87) return Qt::Key(Qt::Key_F1 + (vk - 0x70));  // F1 … F24
  switch (vk) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_DELETE:
      return Qt::Key_Delete;
    case 0x09:
      return Qt::Key_Tab;
    case 0x0D:
      return Qt::Key_Return;
    case 0x1B:
      return Qt::Key_Escape;
    default:
      return Qt::Key_unknown;
  }
}

QKeySequence KeysOf(const ACCEL& accel) {
  Qt::KeyboardModifiers modifiers;
  if (accel.fVirt & FCONTROL) modifiers |= Qt::ControlModifier;
  if (accel.fVirt & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (accel.fVirt & FALT) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, KeyOf(accel.key)));
}

// Menus whose disabled items can be highlighted like the others, so that the frame hears of them
// and shows their prompts; a disabled item still cannot be chosen.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

UINT IdOf(const QAction* action) { return action->data().isValid() ? action->data().toUInt() : 0; }

MenuItemState StateOf(const QAction* action) {
  MenuItemState state;
  state.text = CString(action->text().toStdString());
  state.separator = action->isSeparator();
  state.enabled = action->isEnabled();
  state.checked = action->isChecked();
  if (QMenu* popup = action->menu()) {
    for (const QAction* item : popup->actions()) state.items.push_back(StateOf(item));
  } else if (!state.separator) {
    state.id = IdOf(action);
  }
  return state;
}

}  // namespace

QtFrameMenu::QtFrameMenu(HWND hWnd, QMainWindow* window) : hWnd_(hWnd), window_(window), style_(new MenuStyle) {
  style_->setParent(this);
}

QtFrameMenu::~QtFrameMenu() {
  for (auto& [shortcut, id] : shortcuts_) delete shortcut.data();
  for (QPointer<QMenu>& popup : popups_) delete popup.data();
}

void QtFrameMenu::SetMenu(const MenuTemplate* menu, const AcceleratorTable* accelerators) {
  const bool sameMenu = hasMenu_ == (menu != nullptr) && (!menu || *menu == menu_);
  const AcceleratorTable newAccelerators = accelerators ? *accelerators : AcceleratorTable{};
  if (!sameMenu) {
    hasMenu_ = menu != nullptr;
    menu_ = menu ? *menu : MenuTemplate{};
    Rebuild();
  }
  if (newAccelerators != accelerators_ || shortcuts_.empty()) {
    accelerators_ = newAccelerators;
    RebuildShortcuts();
  }
}

void QtFrameMenu::SetRecentFiles(const std::vector<CString>& names) {
  if (names == recent_) return;
  recent_ = names;
  Rebuild();
}

void QtFrameMenu::SetWindowList(const std::vector<CString>& captions, int checked, const CString& moreText) {
  if (captions == windows_ && checked == activeWindow_ && moreText == moreWindows_) return;
  windows_ = captions;
  activeWindow_ = checked;
  moreWindows_ = moreText;
  RebuildWindowList();
}

void QtFrameMenu::Rebuild() {
  if (!window_) return;
  QMenuBar* bar = window_->menuBar();
  bar->clear();
  for (QPointer<QMenu>& popup : popups_) delete popup.data();
  popups_.clear();
  commands_.clear();
  windowList_.clear();
  windowMenu_ = nullptr;
  bar->setVisible(hasMenu_ && !suspended_);
  if (!hasMenu_) return;
  for (const MenuItem& popup : menu_.popups) {
    auto* menu = new QMenu(QString::fromStdString(popup.text), bar);
    menu->setStyle(style_);
    bar->addMenu(menu);
    popups_.emplace_back(menu);
    // Opening a popup brings its items up to date first, as the idle refresh would.
    const HWND hWnd = hWnd_;
    connect(menu, &QMenu::aboutToShow, this, [hWnd] { SendMessage(hWnd, WM_INITMENUPOPUP, 0, 0); });
    // The frame hears which item is highlighted (its status bar shows the item's prompt) and when
    // the menu closes.
    connect(menu, &QMenu::hovered, this,
            [hWnd](QAction* action) { SendMessage(hWnd, WM_MENUSELECT, WPARAM(IdOf(action) & 0xFFFF), 0); });
    connect(menu, &QMenu::aboutToHide, this, [hWnd] { SendMessage(hWnd, WM_MENUSELECT, WPARAM(0xFFFF0000u), 0); });
    Fill(menu, popup.items);
  }
  RebuildWindowList();
}

void QtFrameMenu::Fill(QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (item.IsSeparator()) {
      menu->addSeparator();
    } else if (item.IsPopup()) {
      QMenu* submenu = menu->addMenu(QString::fromStdString(item.text));
      submenu->setStyle(style_);
      Fill(submenu, item.items);
    } else if (item.id == ID_FILE_MRU_FILE1 && !recent_.empty()) {
      for (std::size_t i = 0; i < recent_.size(); ++i)
        commands_.emplace_back(AddCommand(menu, recent_[i], ID_FILE_MRU_FILE1 + UINT(i)));
    } else {
      QAction* action = AddCommand(menu, CString(item.text), item.id);
      if (item.id == ID_FILE_MRU_FILE1) {
        // No recent files: the placeholder stays grayed whatever the handlers say.
        action->setEnabled(false);
        action->setProperty(kRecentPlaceholder, true);
      } else {
        action->setEnabled((item.flags & MF_GRAYED) == 0);
        commands_.emplace_back(action);
      }
      if (IsWindowCommand(item.id)) windowMenu_ = menu;
    }
  }
}

QAction* QtFrameMenu::AddCommand(QMenu* menu, const CString& text, UINT id) {
  QAction* action = menu->addAction(ToQString(text));
  action->setData(QVariant(id));
  const HWND hWnd = hWnd_;
  connect(action, &QAction::triggered, this, [hWnd, id] { PostMessage(hWnd, WM_COMMAND, id, 0); });
  return action;
}

void QtFrameMenu::RebuildWindowList() {
  for (QPointer<QAction>& action : windowList_) delete action.data();
  windowList_.clear();
  if (!windowMenu_ || windows_.empty()) return;
  windowList_.emplace_back(windowMenu_->addSeparator());
  for (int i = 0; i < int(windows_.size()); ++i) {
    CString text;
    text.Format("&%d %s", i + 1, LPCTSTR(windows_[std::size_t(i)]));
    QAction* action = AddCommand(windowMenu_, text, AFX_IDM_FIRST_MDICHILD + UINT(i));
    // Only the active window's entry carries a mark.
    action->setCheckable(i == activeWindow_);
    action->setChecked(i == activeWindow_);
    windowList_.emplace_back(action);
  }
  if (!moreWindows_.IsEmpty()) windowList_.emplace_back(AddCommand(windowMenu_, moreWindows_, AFX_IDM_MORE_WINDOWS));
}

void QtFrameMenu::RebuildShortcuts() {
  for (auto& [shortcut, id] : shortcuts_) delete shortcut.data();
  shortcuts_.clear();
  if (!window_) return;
  for (const ACCEL& accel : accelerators_) {
    auto* shortcut = new QShortcut(KeysOf(accel), window_, nullptr, nullptr, Qt::WindowShortcut);
    shortcut->setEnabled(!suspended_);
    const UINT id = accel.cmd;
    connect(shortcut, &QShortcut::activated, this, [this, id] { RunAccelerator(id); });
    shortcuts_.emplace_back(shortcut, id);
  }
}

bool QtFrameMenu::RunAccelerator(UINT id) {
  // A key does what its menu item would: nothing while the command is disabled.
  if (suspended_ || (gate_ && !gate_(id))) return false;
  return PostMessage(hWnd_, WM_COMMAND, id, 0) != FALSE;
}

bool QtFrameMenu::PressKeys(const QKeySequence& keys) {
  for (auto& [shortcut, id] : shortcuts_)
    if (shortcut && shortcut->key() == keys) return RunAccelerator(id);
  return false;
}

std::vector<UINT> QtFrameMenu::CommandIds() const {
  std::vector<UINT> ids;
  for (const QPointer<QAction>& action : commands_)
    if (action) ids.push_back(IdOf(action));
  return ids;
}

void QtFrameMenu::SetCommandState(UINT id, const MenuCommandState& state) {
  for (const QPointer<QAction>& action : commands_) {
    if (!action || IdOf(action) != id) continue;
    action->setEnabled(state.enabled);
    if (state.checked) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(state.checked);
  }
}

void QtFrameMenu::SetCommandText(UINT id, const CString& text) {
  for (const QPointer<QAction>& action : commands_)
    if (action && IdOf(action) == id) action->setText(ToQString(text));
}

void QtFrameMenu::SetSuspended(bool suspended) {
  suspended_ = suspended;
  if (window_) window_->menuBar()->setVisible(hasMenu_ && !suspended_);
  for (auto& [shortcut, id] : shortcuts_)
    if (shortcut) shortcut->setEnabled(!suspended_);
}

bool QtFrameMenu::IsMenuBarShown() const { return window_ && window_->menuBar()->isVisibleTo(window_); }

void QtFrameMenu::SetCommandGate(std::function<bool(UINT id)> canRun) { gate_ = std::move(canRun); }

QAction* QtFrameMenu::FindAction(UINT id) const {
  for (const QPointer<QAction>& action : commands_)
    if (action && IdOf(action) == id) return action;
  for (const QPointer<QAction>& action : windowList_)
    if (action && !action->isSeparator() && IdOf(action) == id) return action;
  return nullptr;
}

std::vector<MenuItemState> QtFrameMenu::Snapshot() const {
  std::vector<MenuItemState> bar;
  for (const QPointer<QMenu>& popup : popups_)
    if (popup) bar.push_back(StateOf(popup->menuAction()));
  return bar;
}

}  // namespace platform::qt
