#pragma once
// Toolbars as QToolBars of their frame's QMainWindow: one QAction per button, whose tool button
// is the loaded button size; hidden actions take no room. Commands are posted to the frame
// (WM_COMMAND), as the menus post theirs.

#include <QObject>
#include <QPointer>
#include <QToolBar>
#include <functional>
#include <vector>

#include "platform/afx/bars/control_bar_host.h"
#include "platform/win32/window_styles.h"

class QAction;
class QMainWindow;

namespace platform::qt {

class QtToolBarHost : public QObject, public ToolBarHost {
 public:
  QtToolBarHost();
  ~QtToolBarHost() override;

  static QtToolBarHost* Of(HWND hWnd);
  QToolBar* Bar() const { return bar_; }
  // The action of button id, or null.
  QAction* ActionOf(UINT id) const;

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;
  void Show(int nCmdShow) override;
  bool IsVisible() const override;
  SIZE ClientSize() const override;
  UINT SizeType() const override { return SIZE_RESTORED; }
  POINT ClientOrigin() const override;
  void ShownImageChanged() override {}

  bool IsShown() const override;
  void SetDocking(DWORD alignAllowed, bool floating) override;
  void DockAt(DWORD align) override;

  bool Load(const ToolBarTemplate& layout, UINT bitmapId, const std::function<CString(UINT)>& tipOf) override;
  std::vector<UINT> Items() const override { return items_; }
  bool HideButton(UINT id, bool hide) override;
  bool IsButtonHidden(UINT id) const override;
  void SetButtonState(UINT id, bool enabled, bool checked) override;
  void SetHoverHandler(std::function<void(UINT id)> handler) override { hover_ = std::move(handler); }

 protected:
  // The pointer entering or leaving a tool button: its prompt in the status bar.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HWND hWnd_ = nullptr;
  QPointer<QToolBar> bar_;
  QPointer<QMainWindow> window_;
  std::vector<UINT> items_;                 // 0 for separators
  std::vector<QPointer<QAction>> actions_;  // one per item, separators included
  std::function<void(UINT)> hover_;
};

}  // namespace platform::qt
