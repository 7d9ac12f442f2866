#pragma once
// Status bars as the QStatusBar of their frame's QMainWindow: the message pane is a stretching
// label, each indicator a sunken label as wide as its text.

#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <vector>

#include "platform/afx/bars/control_bar_host.h"
#include "platform/qt/afx/bars/qt_bar_host.h"

namespace platform::qt {

class QtStatusBarHost : public QtBarHost<StatusBarHost, QStatusBar> {
 public:
  ~QtStatusBarHost() override;

  static QtStatusBarHost* Of(HWND hWnd);

  // A status bar stays at the bottom.
  void SetDocking(DWORD, bool) override {}
  void DockAt(DWORD) override {}

  void SetPanes(const std::vector<CString>& texts) override;
  int PaneCount() const override { return int(m_panes.size()); }
  bool SetPaneText(int index, const CString& text) override;
  void SetPaneShown(int index, bool shown) override;
  // The text the pane holds, kept while it is not shown.
  CString PaneText(int index) const;
  // What the pane shows on the screen.
  QString ShownText(int index) const;

 protected:
  void PlaceIn(QMainWindow& window) override { window.setStatusBar(m_bar); }

 private:
  struct Pane {
    QPointer<QLabel> label;
    QString text;
    bool shown = true;
  };
  void Refresh(const Pane& pane);

  std::vector<Pane> m_panes;
};

}  // namespace platform::qt
