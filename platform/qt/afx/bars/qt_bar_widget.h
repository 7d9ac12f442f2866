#pragma once
// What a toolbar's and a status bar's hosts answer alike about their bar widget, which lies along
// a side of a main window (or, without a frame, in a plain parent). A null bar is a bar already
// gone with its window.

#include "platform/win32/types.h"

class QMainWindow;
class QWidget;

namespace platform::qt {

void ShowBarWidget(QWidget* bar, int nCmdShow);
bool BarWidgetIsVisible(const QWidget* bar);
// Shown by ShowWindow, whether or not the main window around it is.
bool BarWidgetIsShown(const QWidget* bar, const QMainWindow* window);
SIZE BarWidgetSize(const QWidget* bar);
POINT BarWidgetOrigin(const QWidget* bar);

}  // namespace platform::qt
