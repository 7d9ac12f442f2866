#pragma once
// Toolbars as QToolBars of their frame's QMainWindow: one QAction per button, whose tool button
// is the loaded button size; hidden actions take no room. Commands are posted to the frame
// (WM_COMMAND), as the menus post theirs.
//
// A bar dragged off its side floats as a small tool window of its own, with a caption and a close
// box (which hides the bar); dragged by its caption until the pointer comes within kDockBand
// pixels inside an edge of the frame's client area, it docks again on that side, if allowed.
// Anywhere else (over the menu bar, outside the frame) it goes on floating. A double click on its
// caption docks it back on the side it came from: the window manager (or, under Wayland, the
// toolkit's own caption) answers that double click by maximising the window, which a toolbar never
// is. Where the window system tells a client nothing of where its windows are (Wayland), the bar
// cannot follow the pointer off its side: a drag by the grip floats it at once and the compositor
// moves it.

#include <QObject>
#include <QPointer>
#include <QToolBar>
#include <functional>
#include <optional>
#include <vector>

#include "platform/afx/bars/control_bar_host.h"
#include "platform/qt/afx/bars/qt_bar_host.h"

class QAction;

namespace platform::qt {

class QtToolBarHost : public QObject, public QtBarHost<ToolBarHost, QToolBar> {
 public:
  QtToolBarHost();
  ~QtToolBarHost() override;

  static QtToolBarHost* Of(HWND hWnd);
  // The action of button id, or null.
  QAction* ActionOf(UINT id) const;

  // Floating as a captioned tool window (not docked, and not in the middle of Qt's own drag).
  bool IsToolWindow() const { return m_toolWindow; }
  // The side the bar is docked on (a CBRS_ALIGN_ bit), 0 while it floats.
  DWORD DockedSide() const;
  // Makes the bar a floating tool window whose frame's top left corner is at topLeft (screen).
  void Float(const QPoint& topLeft);
  // The floating bar has moved with the pointer at pointer (screen): docks it when the pointer
  // lies in a docking band of the client area. True when it docked.
  bool DockIfOverEdge(const QPoint& pointer);
  // Docks the floating bar again on the side it floated from.
  void DockBack();
  // Where the style draws the grip of the docked, movable bar (in the bar); empty without one.
  QRect GripRect() const;

  static constexpr int kDockBand = 24;
  void SetDocking(DWORD alignAllowed, bool floating) override;
  void DockAt(DWORD align) override;

  bool Load(const ToolBarTemplate& layout, UINT bitmapId, const std::function<CString(UINT)>& tipOf) override;
  std::vector<UINT> Items() const override { return m_items; }
  bool HideButton(UINT id, bool hide) override;
  void SetButtonState(UINT id, bool enabled, bool checked) override;
  void SetHoverHandler(std::function<void(UINT id)> handler) override { m_hover = std::move(handler); }

 protected:
  void Attached(HWND hWnd, const CREATESTRUCT& cs) override;
  void PlaceIn(QMainWindow& window) override;
  // The pointer entering or leaving a tool button: its prompt in the status bar. The bar's own
  // events: the end of Qt's drag that floated it, and the moves of the floating window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Without known positions, a press on the grip and the drag that follows float the bar and hand
  // it to the compositor's move; true for the events taken so.
  bool HandOverGripDrag(QEvent* event);
  // Shows the floating bar again, up to tries times, while it is shown but not on the screen.
  void EnsureMapped(int tries);

  HWND m_hWnd = nullptr;
  const QObject* m_barObject;                // the bar, for recognising its events
  std::vector<UINT> m_items;                 // 0 for separators
  std::vector<QPointer<QAction>> m_actions;  // one per item, separators included
  std::function<void(UINT)> m_hover;
  Qt::ToolBarAreas m_allowed;  // none until the frame lets the bar dock
  bool m_toolWindow = false;
  bool m_placing = false;             // the bar is being floated or docked: its moves are not the user's
  std::optional<QPoint> m_gripPress;  // a press on the grip that the compositor is to drag
  DWORD m_dockedSide = 0;             // the CBRS_ALIGN_ side it was last docked on, to dock back there
};

}  // namespace platform::qt
