// A frame's first size fits the screen's available area, with room for the window manager's
// frame, at every scale factor; where it fits, it is the default size.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include "platform/qt/afx/frames/qt_frame_host.h"

namespace {

TEST(FirstFrameSize, FitsTheAvailableAreaAtEveryScale) {
  const struct Row {
    QSize screen;  // in device pixels
    double scale;
    int panel;  // device pixels the desktop's panels take at the top
    QSize expected;
  } rows[] = {
      {{1920, 1080}, 1.0, 0, {900, 650}},  {{1280, 1024}, 1.0, 30, {900, 650}}, {{1280, 1024}, 1.5, 30, {837, 614}},
      {{1280, 1024}, 2.0, 30, {624, 449}}, {{3840, 2160}, 2.0, 60, {900, 650}}, {{800, 600}, 1.0, 0, {784, 552}},
      {{320, 240}, 2.0, 0, {144, 72}},     {{0, 0}, 1.0, 0, {900, 650}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.screen.width()) + "x" + std::to_string(row.screen.height()) + " at " +
                 std::to_string(row.scale));
    const QRect available(0, int(row.panel / row.scale), int(row.screen.width() / row.scale),
                          int((row.screen.height() - row.panel) / row.scale));
    const QSize size = platform::qt::FirstFrameSize(available);
    EXPECT_EQ(size, row.expected);
    if (!available.isEmpty()) {
      EXPECT_LE(size.width() + platform::qt::kDecorationAllowance.width(), available.width());
      EXPECT_LE(size.height() + platform::qt::kDecorationAllowance.height(), available.height());
    }
  }
}

}  // namespace
