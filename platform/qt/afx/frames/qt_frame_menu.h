#pragma once
// The menu bar and accelerators of a top-level frame, as a QMenuBar of its QMainWindow and
// window-wide QShortcuts. Commands are posted to the frame (WM_COMMAND), so that a command which
// closes the frame never deletes the menu that is still delivering it.

#include <QKeySequence>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/afx/frames/frame_menu.h"
#include "platform/afx/frames/frame_testing.h"

class QAction;
class QMenu;
class QShortcut;
class QStyle;

namespace platform::qt {

class QtFrameMenu : public QObject, public FrameMenu {
 public:
  QtFrameMenu(HWND hWnd, QMainWindow* window);
  ~QtFrameMenu() override;

  void SetMenu(const MenuTemplate* menu, const AcceleratorTable* accelerators) override;
  void SetRecentFiles(const std::vector<CString>& names) override;
  void SetWindowList(const std::vector<CString>& captions, int checked, const CString& moreText) override;
  std::vector<UINT> CommandIds() const override;
  void SetCommandState(UINT id, const MenuCommandState& state) override;
  void SetCommandText(UINT id, const CString& text) override;
  void SetCommandGate(std::function<bool(UINT id)> canRun) override;
  void SetSuspended(bool suspended) override;

  // Whether the frame shows its menu bar (it may itself be hidden).
  bool IsMenuBarShown() const;

  // The accelerator for keys, as if pressed: true when it sent its command.
  bool PressKeys(const QKeySequence& keys);
  std::vector<MenuItemState> Snapshot() const;
  // The command or window-list item with this id, or null.
  QAction* FindAction(UINT id) const;

 private:
  void Rebuild();
  void Fill(QMenu* menu, const std::vector<MenuItem>& items);
  QAction* AddCommand(QMenu* menu, const CString& text, UINT id);
  void RebuildWindowList();
  void RebuildShortcuts();
  bool RunAccelerator(UINT id);

  HWND m_hWnd;
  QPointer<QMainWindow> m_window;
  bool m_hasMenu = false;
  bool m_suspended = false;
  MenuTemplate m_menu;
  AcceleratorTable m_accelerators;
  std::vector<CString> m_recent;
  std::vector<CString> m_windows;
  int m_activeWindow = -1;
  CString m_moreWindows;
  std::function<bool(UINT)> m_gate;
  QStyle* m_style;  // the popups' style, owned here

  std::vector<QPointer<QMenu>> m_popups;           // the bar's menus, owned here
  std::vector<QPointer<QAction>> m_commands;       // items whose state CCmdUI sets
  QPointer<QMenu> m_windowMenu;                    // the popup the window list ends
  std::vector<QPointer<QAction>> m_windowEntries;  // its separator and entries
  std::vector<std::pair<QPointer<QShortcut>, UINT>> m_shortcuts;
};

}  // namespace platform::qt
