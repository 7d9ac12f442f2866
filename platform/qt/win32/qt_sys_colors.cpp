/*
 * Answers system colour queries from the application's Qt palette, read afresh at each call, so a
 * changed palette shows from the next query on.
 */
#include <QGuiApplication>
#include <QPalette>

#include "platform/qt/qt_backend.h"
#include "platform/win32/sys_colors.h"

COLORREF platform::qt::QtWin32Backend::SysColor(int nIndex) {
  const QPalette palette = QGuiApplication::palette();
  QColor colour;
  switch (nIndex) {
    case COLOR_BTNFACE:
      colour = palette.color(QPalette::Button);
      break;
    case COLOR_BTNSHADOW:
      colour = palette.color(QPalette::Dark);
      break;
    case COLOR_BTNTEXT:
      colour = palette.color(QPalette::ButtonText);
      break;
    case COLOR_BTNHIGHLIGHT:
      colour = palette.color(QPalette::Light);
      break;
    // An index without a palette role here comes back as black, not as a failure.
    default:
      return RGB(0, 0, 0);
  }
  return RGB(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}
