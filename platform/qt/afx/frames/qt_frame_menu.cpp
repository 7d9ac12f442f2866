/*
 * Builds a frame's menu bar from a template and keeps it in step with the recent files, the open
 * windows and the state of the commands. A new template or recent-files list rebuilds the whole
 * bar, while a new window list replaces just its own entries in one popup. Items and accelerators
 * both end in a posted WM_COMMAND, an accelerator after asking the gate. Items are found again by
 * the id stored in their data, and popups, items and shortcuts are held through guarded pointers,
 * which turn null when Qt deletes the object first.
 */
#include "platform/qt/afx/frames/qt_frame_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/qt/afx/core/qt_cstring.h"
#include "platform/win32/window.h"

namespace platform::qt {
namespace {

// The dynamic property set on the grayed item that stands in for an empty recent-files list.
constexpr char kRecentPlaceholder[] = "platform.recentPlaceholder";

// Fill uses this to find the popup that the window list is added to.
bool IsWindowCommand(UINT id) {
  return id == ID_WINDOW_NEW || id == ID_WINDOW_ARRANGE || id == ID_WINDOW_CASCADE || id == ID_WINDOW_TILE_HORZ;
}

// Letters, digits and function keys run in the same order in both sets of codes, so an offset is
// enough: 'C' is 'A' + 2 and gives Key_A + 2, which is Key_C; 0x74 is 0x70 + 4 and gives F5. A
// code with no mapping gives Key_unknown.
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

// The flags combine: FCONTROL and FSHIFT with the key 'S' give Ctrl+Shift+S.
QKeySequence KeysOf(const ACCEL& accel) {
  Qt::KeyboardModifiers modifiers;
  if (accel.fVirt & FCONTROL) modifiers |= Qt::ControlModifier;
  if (accel.fVirt & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (accel.fVirt & FALT) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, KeyOf(accel.key)));
}

// Menus whose disabled items can be highlighted like the others, so that the frame hears of them
// and shows their prompts; a disabled item still cannot be chosen.
// A highlighted disabled item shows the highlight too, its text still grayed, so that the user
// moving through a menu by the keyboard sees where they are. A lone Alt enters the menu bar.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled || hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && (item->state & State_Selected) && !(item->state & State_Enabled) &&
        item->menuItemType != QStyleOptionMenuItem::Separator) {
      // The base style gets a copy without State_Selected, so that it draws a plain disabled item.
      // The highlight must be filled in before that, since the text goes on top of it.
      QStyleOptionMenuItem shown = *item;
      shown.state &= ~State_Selected;
      painter->fillRect(item->rect, item->palette.brush(QPalette::Active, QPalette::Highlight));
      QProxyStyle::drawControl(element, &shown, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Gives 0 for an action without data, such as a separator or an item that opens a submenu.
UINT IdOf(const QAction* action) { return action->data().isValid() ? action->data().toUInt() : 0; }

// Calls itself for submenus, so the action of a popup yields the whole tree below it. Popups and
// separators keep the default id.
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

// A null window is accepted: the object then remembers what it is told but creates no items and no
// shortcuts.
QtFrameMenu::QtFrameMenu(HWND hWnd, QMainWindow* window) : m_hWnd(hWnd), m_window(window), m_style(new MenuStyle) {
  // QWidget::setStyle does not take ownership, so the style is made a child of this object.
  m_style->setParent(this);
  if (!m_window) return;
  m_window->menuBar()->setStyle(m_style);
  // F10 enters the menu bar as a lone Alt does: the bar hears of it as of Alt pressed and let go.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), m_window, nullptr, nullptr, Qt::WindowShortcut);
  connect(f10, &QShortcut::activated, this, [this] {
    // This shortcut is not in m_shortcuts, so SetSuspended does not switch it off and the state is
    // checked here.
    if (!m_window || m_suspended || !m_window->menuBar()->isVisible()) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &press);
    QCoreApplication::sendEvent(m_window, &release);
  });
}

// The window may have deleted its shortcuts and popups already; their pointers are null then, and
// deleting null does nothing.
QtFrameMenu::~QtFrameMenu() {
  for (auto& [shortcut, id] : m_shortcuts) delete shortcut.data();
  for (QPointer<QMenu>& popup : m_popups) delete popup.data();
}

// Null for the menu takes the bar away, and null for the accelerators means an empty table. Menus
// are compared by value, so setting an equal one again keeps the existing items with their state.
void QtFrameMenu::SetMenu(const MenuTemplate* menu, const AcceleratorTable* accelerators) {
  const bool sameMenu = m_hasMenu == (menu != nullptr) && (!menu || *menu == m_menu);
  const AcceleratorTable newAccelerators = accelerators ? *accelerators : AcceleratorTable{};
  if (!sameMenu) {
    m_hasMenu = menu != nullptr;
    m_menu = menu ? *menu : MenuTemplate{};
    Rebuild();
  }
  if (newAccelerators != m_accelerators || m_shortcuts.empty()) {
    m_accelerators = newAccelerators;
    RebuildShortcuts();
  }
}

void QtFrameMenu::SetRecentFiles(const std::vector<CString>& names) {
  if (names == m_recent) return;
  m_recent = names;
  Rebuild();
}

// The argument checked is an index into captions; a value outside it, such as -1, leaves all
// entries unmarked.
void QtFrameMenu::SetWindowList(const std::vector<CString>& captions, int checked, const CString& moreText) {
  if (captions == m_windows && checked == m_activeWindow && moreText == m_moreWindows) return;
  m_windows = captions;
  m_activeWindow = checked;
  m_moreWindows = moreText;
  RebuildWindowList();
}

// Makes every item anew from the template, so texts and states set earlier are gone until the
// frame sets them again.
void QtFrameMenu::Rebuild() {
  if (!m_window) return;
  QMenuBar* bar = m_window->menuBar();
  bar->clear();
  // Clearing the bar only takes the popups off it; they have to be deleted separately, and their
  // submenus and items go with them.
  for (QPointer<QMenu>& popup : m_popups) delete popup.data();
  m_popups.clear();
  m_commands.clear();
  m_windowEntries.clear();
  m_windowMenu = nullptr;
  bar->setVisible(m_hasMenu && !m_suspended);
  // The recent files and window captions stay stored while there is no menu, ready for the next
  // one.
  if (!m_hasMenu) return;
  for (const MenuItem& popup : m_menu.popups) {
    auto* menu = new QMenu(QString::fromStdString(popup.text), bar);
    menu->setStyle(m_style);
    bar->addMenu(menu);
    m_popups.emplace_back(menu);
    // Opening a popup brings its items up to date first, as the idle refresh would.
    const HWND hWnd = m_hWnd;
    // Sent rather than posted, so that the frame has handled it before the popup appears.
    connect(menu, &QMenu::aboutToShow, this, [hWnd] { SendMessage(hWnd, WM_INITMENUPOPUP, 0, 0); });
    // The frame hears which item is highlighted (its status bar shows the item's prompt) and when
    // the menu closes.
    connect(menu, &QMenu::hovered, this,
            [hWnd](QAction* action) { SendMessage(hWnd, WM_MENUSELECT, WPARAM(IdOf(action) & 0xFFFF), 0); });
    // The high word 0xFFFF with a low word of 0 marks a closed menu; for a highlighted item the
    // high word is 0 and the low word is the id.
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
      submenu->setStyle(m_style);
      Fill(submenu, item.items);
    } else if (item.id == ID_FILE_MRU_FILE1 && !m_recent.empty()) {
      // The one template item becomes an item for each file: three files take the ids from
      // ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE1 + 2.
      for (std::size_t i = 0; i < m_recent.size(); ++i)
        m_commands.emplace_back(AddCommand(menu, m_recent[i], ID_FILE_MRU_FILE1 + UINT(i)));
    } else {
      QAction* action = AddCommand(menu, CString(item.text), item.id);
      if (item.id == ID_FILE_MRU_FILE1) {
        // No recent files: the placeholder stays grayed whatever the handlers say.
        action->setEnabled(false);
        // What keeps the item gray is its absence from m_commands, the list SetCommandState works
        // through.
        action->setProperty(kRecentPlaceholder, true);
      } else {
        action->setEnabled((item.flags & MF_GRAYED) == 0);
        m_commands.emplace_back(action);
      }
      // If several popups hold such commands, the one filled last gets the window list.
      if (IsWindowCommand(item.id)) m_windowMenu = menu;
    }
  }
}

// The caller chooses the list the action is kept in, and so whether SetCommandState and
// SetCommandText reach it.
QAction* QtFrameMenu::AddCommand(QMenu* menu, const CString& text, UINT id) {
  QAction* action = menu->addAction(ToQString(text));
  action->setData(QVariant(id));
  const HWND hWnd = m_hWnd;
  connect(action, &QAction::triggered, this, [hWnd, id] { PostMessage(hWnd, WM_COMMAND, id, 0); });
  return action;
}

void QtFrameMenu::RebuildWindowList() {
  // Deleting an action also removes it from its popup, so the popup's other items stay as they
  // are. This comes before the early return, so that an emptied list leaves no old entries behind.
  for (QPointer<QAction>& action : m_windowEntries) delete action.data();
  m_windowEntries.clear();
  if (!m_windowMenu || m_windows.empty()) return;
  m_windowEntries.emplace_back(m_windowMenu->addSeparator());
  for (int i = 0; i < int(m_windows.size()); ++i) {
    CString text;
    // The first window, with the caption "Doc", reads "&1 Doc" and has the id
    // AFX_IDM_FIRST_MDICHILD + 0.
    text.Format("&%d %s", i + 1, LPCTSTR(m_windows[std::size_t(i)]));
    QAction* action = AddCommand(m_windowMenu, text, AFX_IDM_FIRST_MDICHILD + UINT(i));
    // Only the active window's entry carries a mark.
    action->setCheckable(i == m_activeWindow);
    action->setChecked(i == m_activeWindow);
    m_windowEntries.emplace_back(action);
  }
  if (!m_moreWindows.IsEmpty())
    m_windowEntries.emplace_back(AddCommand(m_windowMenu, m_moreWindows, AFX_IDM_MORE_WINDOWS));
}

void QtFrameMenu::RebuildShortcuts() {
  for (auto& [shortcut, id] : m_shortcuts) delete shortcut.data();
  m_shortcuts.clear();
  if (!m_window) return;
  for (const ACCEL& accel : m_accelerators) {
    auto* shortcut = new QShortcut(KeysOf(accel), m_window, nullptr, nullptr, Qt::WindowShortcut);
    // SetSuspended reaches only the shortcuts that exist when it is called, so new ones take over
    // the state here.
    shortcut->setEnabled(!m_suspended);
    const UINT id = accel.cmd;
    connect(shortcut, &QShortcut::activated, this, [this, id] { RunAccelerator(id); });
    m_shortcuts.emplace_back(shortcut, id);
  }
}

bool QtFrameMenu::RunAccelerator(UINT id) {
  // A key does what its menu item would: nothing while the command is disabled.
  if (m_suspended || (m_gate && !m_gate(id))) return false;
  // True means that the command was posted, not that it has run.
  return PostMessage(m_hWnd, WM_COMMAND, id, 0) != FALSE;
}

// Calls RunAccelerator directly instead of activating the shortcut, in order to return its result.
// The first shortcut with these keys decides, even if the gate refuses it.
bool QtFrameMenu::PressKeys(const QKeySequence& keys) {
  for (auto& [shortcut, id] : m_shortcuts)
    if (shortcut && shortcut->key() == keys) return RunAccelerator(id);
  return false;
}

// Window-list entries and the recent-files placeholder are left out, and an id used by two items
// appears twice.
std::vector<UINT> QtFrameMenu::CommandIds() const {
  std::vector<UINT> ids;
  for (const QPointer<QAction>& action : m_commands)
    if (action) ids.push_back(IdOf(action));
  return ids;
}

void QtFrameMenu::SetCommandState(UINT id, const MenuCommandState& state) {
  for (const QPointer<QAction>& action : m_commands) {
    if (!action || IdOf(action) != id) continue;
    action->setEnabled(state.enabled);
    // An item becomes checkable at its first check mark and stays so; a later unchecked state then
    // just clears the mark. An item never checked remains a plain one.
    if (state.checked) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(state.checked);
  }
}

void QtFrameMenu::SetCommandText(UINT id, const CString& text) {
  for (const QPointer<QAction>& action : m_commands)
    if (action && IdOf(action) == id) action->setText(ToQString(text));
}

// Nothing is deleted, so passing false brings everything back. The state also outlasts a rebuild,
// which reads m_suspended.
void QtFrameMenu::SetSuspended(bool suspended) {
  m_suspended = suspended;
  if (m_window) m_window->menuBar()->setVisible(m_hasMenu && !m_suspended);
  for (auto& [shortcut, id] : m_shortcuts)
    if (shortcut) shortcut->setEnabled(!m_suspended);
}

bool QtFrameMenu::IsMenuBarShown() const { return m_window && m_window->menuBar()->isVisibleTo(m_window); }

// An empty function lets every accelerator through. Menu items do not ask the gate; their enabled
// state decides.
void QtFrameMenu::SetCommandGate(std::function<bool(UINT id)> canRun) { m_gate = std::move(canRun); }

QAction* QtFrameMenu::FindAction(UINT id) const {
  for (const QPointer<QAction>& action : m_commands)
    if (action && IdOf(action) == id) return action;
  // The separator carries no data and would pass for id 0, so it is skipped.
  for (const QPointer<QAction>& action : m_windowEntries)
    if (action && !action->isSeparator() && IdOf(action) == id) return action;
  return nullptr;
}

std::vector<MenuItemState> QtFrameMenu::Snapshot() const {
  std::vector<MenuItemState> bar;
  // The popup's own action carries its title, so each entry of the result is a whole menu.
  for (const QPointer<QMenu>& popup : m_popups)
    if (popup) bar.push_back(StateOf(popup->menuAction()));
  return bar;
}

}  // namespace platform::qt
