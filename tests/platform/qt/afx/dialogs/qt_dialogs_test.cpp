// The Qt dialogs behind the New chooser and the colour dialog, shown for real (offscreen) and
// answered by inspecting the modal widget, as a person would see it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "platform/afx/dialogs/color_dialog.h"
#include "platform/afx/dialogs/common_dialog_host.h"

namespace {

// Runs inspect on the modal dialog once it is shown.
void WhenModalShows(const std::function<void(QDialog*)>& inspect) {
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [inspect, poll] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      inspect(dialog);
      *poll = nullptr;  // breaks the cycle
      return;
    }
    QTimer::singleShot(5, *poll);
  };
  QTimer::singleShot(0, *poll);
}

TEST(QtDialogs, TheNewChooserListsTheNamesUnsortedWithTheFirstSelected) {
  QStringList shown;
  int current = -1;
  QString title;
  WhenModalShows([&](QDialog* dialog) {
    title = dialog->windowTitle();
    auto* list = dialog->findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    current = list->currentRow();
    list->setCurrentRow(1);
    dialog->accept();
  });
  int selected = 0;
  ASSERT_TRUE(platform::RunNewTypeDialog("New", {"Sort", "Life"}, selected));
  EXPECT_EQ(title, "New");
  EXPECT_EQ(shown, (QStringList{"Sort", "Life"}));
  EXPECT_EQ(current, 0);
  EXPECT_EQ(selected, 1);

  WhenModalShows([](QDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(platform::RunNewTypeDialog("New", {"Sort", "Life"}, selected));
}

TEST(QtDialogs, TheSelectWindowDialogStartsAtTheActiveWindowAndADoubleClickChooses) {
  const std::vector<CString> captions = {"Life1", "Sort1", "Life2", "Life3"};
  QStringList shown;
  int current = -1;
  QString title;
  WhenModalShows([&](QDialog* dialog) {
    title = dialog->windowTitle();
    auto* list = dialog->findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    current = list->currentRow();
    // A double-click on the second entry, as the user makes it.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QWidget* viewport = list->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
  });
  int selected = 2;
  ASSERT_TRUE(platform::RunSelectWindowDialog("Select Window", captions, selected));
  EXPECT_EQ(title, "Select Window");
  EXPECT_EQ(shown, (QStringList{"Life1", "Sort1", "Life2", "Life3"}));
  EXPECT_EQ(current, 2);
  EXPECT_EQ(selected, 1);

  WhenModalShows([](QDialog* dialog) { dialog->reject(); });
  selected = 3;
  EXPECT_FALSE(platform::RunSelectWindowDialog("Select Window", captions, selected));
}

TEST(QtDialogs, TheColourDialogStartsFromTheColourAndKeepsTheCustomColours) {
  COLORREF* custom = CColorDialog::GetSavedCustomColors();
  const COLORREF kept = custom[0];
  custom[0] = 0x00112233;
  QColor started;
  QColor offeredCustom;
  WhenModalShows([&](QDialog* dialog) {
    auto* colors = qobject_cast<QColorDialog*>(dialog);
    started = colors->currentColor();
    offeredCustom = QColorDialog::customColor(0);
    QColorDialog::setCustomColor(1, QColor(1, 2, 3));
    colors->setCurrentColor(QColor(0x10, 0x20, 0x30));
    colors->accept();
  });
  CColorDialog dialog(0x00500AFF, CC_FULLOPEN);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(started, QColor(0xFF, 0x0A, 0x50));
  EXPECT_EQ(offeredCustom, QColor(0x33, 0x22, 0x11));
  EXPECT_EQ(dialog.GetColor(), 0x00302010u);
  EXPECT_EQ(custom[1], 0x00030201u);
  custom[0] = kept;
  custom[1] = 0x00FFFFFF;
}

}  // namespace
