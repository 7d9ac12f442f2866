/*
 * Answers for a bar straight from its widget and keeps no state, taking a null bar as hidden,
 * zero-sized and at the screen's origin.
 */
#include "platform/qt/afx/bars/qt_bar_widget.h"

#include <QMainWindow>
#include <QWidget>

#include "platform/win32/window_styles.h"

namespace platform::qt {

void ShowBarWidget(QWidget* bar, int nCmdShow) {
  if (bar) bar->setVisible(nCmdShow != SW_HIDE);
}

bool BarWidgetIsVisible(const QWidget* bar) { return bar && bar->isVisible(); }

bool BarWidgetIsShown(const QWidget* bar, const QMainWindow* window) {
  if (!bar) return false;
  // Without a window to measure against, only the bar's own hidden flag counts.
  return window ? bar->isVisibleTo(window) : !bar->isHidden();
}

SIZE BarWidgetSize(const QWidget* bar) { return bar ? SIZE{bar->width(), bar->height()} : SIZE{0, 0}; }

POINT BarWidgetOrigin(const QWidget* bar) {
  const QPoint origin = bar ? bar->mapToGlobal(QPoint(0, 0)) : QPoint();
  return POINT{origin.x(), origin.y()};
}

}  // namespace platform::qt
