// The Qt dialogs behind the New chooser and the colour dialog, shown for real (offscreen) and
// answered by inspecting the modal widget, as a person would see it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>

#include "platform/afx/dialogs/color_dialog.h"
#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/qt/qt_backend.h"
#include "support/temp_dir.h"

namespace {

// The Qt backend's own dialogs, whatever backend the tests installed.
platform::qt::QtDialogsBackend& QtDialogs() {
  static platform::qt::QtDialogsBackend dialogs;
  return dialogs;
}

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

// What a list dialog shows when it opens: its caption, its entries and the selected one.
struct ListShown {
  QString title;
  QStringList entries;
  int current = -1;
};

// Reads what the list dialog shows; its list, for the test to act on.
QListWidget* ReadList(QDialog* dialog, ListShown& shown) {
  shown.title = dialog->windowTitle();
  auto* list = dialog->findChild<QListWidget*>();
  for (int i = 0; i < list->count(); ++i) shown.entries << list->item(i)->text();
  shown.current = list->currentRow();
  return list;
}

TEST(QtDialogs, TheNewChooserListsTheNamesUnsortedWithTheFirstSelected) {
  ListShown shown;
  WhenModalShows([&](QDialog* dialog) {
    QListWidget* list = ReadList(dialog, shown);
    list->setCurrentRow(1);
    dialog->accept();
  });
  int selected = 0;
  ASSERT_TRUE(QtDialogs().RunNewTypeDialog("New", {"Sort", "Life"}, selected));
  EXPECT_EQ(shown.title, "New");
  EXPECT_EQ(shown.entries, (QStringList{"Sort", "Life"}));
  EXPECT_EQ(shown.current, 0);
  EXPECT_EQ(selected, 1);

  WhenModalShows([](QDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(QtDialogs().RunNewTypeDialog("New", {"Sort", "Life"}, selected));
}

TEST(QtDialogs, TheSelectWindowDialogStartsAtTheActiveWindowAndADoubleClickChooses) {
  const std::vector<CString> captions = {"Life1", "Sort1", "Life2", "Life3"};
  ListShown shown;
  WhenModalShows([&](QDialog* dialog) {
    QListWidget* list = ReadList(dialog, shown);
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
  ASSERT_TRUE(QtDialogs().RunSelectWindowDialog("Select Window", captions, selected));
  EXPECT_EQ(shown.title, "Select Window");
  EXPECT_EQ(shown.entries, (QStringList{"Life1", "Sort1", "Life2", "Life3"}));
  EXPECT_EQ(shown.current, 2);
  EXPECT_EQ(selected, 1);

  WhenModalShows([](QDialog* dialog) { dialog->reject(); });
  selected = 3;
  EXPECT_FALSE(QtDialogs().RunSelectWindowDialog("Select Window", captions, selected));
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

// The dialog shows names as text: a proposed name that is not UTF-8, taken as it is, comes back as
// its own bytes; a name the user chose instead comes back as chosen.
TEST(QtDialogs, TheSaveDialogGivesBackTheBytesOfAProposalTakenAsItIs) {
  TempDir folder;
  const std::string proposed = folder.File("bad\xff\xfe.lif");
  WriteBytes(proposed, {1});
  const struct Row {
    const char* what;
    const char* typed;  // over the proposal; nullptr: the proposal as it is
    std::string expected;
  } rows[] = {
      {"proposal taken", nullptr, proposed},
      {"another name typed", "other.lif", folder.File("other.lif")},
  };
  for (const Row& row : rows) {
    WhenModalShows([&](QDialog* dialog) {
      if (row.typed) qobject_cast<QFileDialog*>(dialog)->selectFile(row.typed);
      dialog->accept();
    });
    CString path;
    const std::vector<CFileDialog::Filter> filters{{"Life files (*.lif)", "*.lif"}};
    ASSERT_TRUE(QtDialogs().RunFileDialog({"Save As", filters, proposed.c_str(), "lif", FALSE, 0}, path)) << row.what;
    EXPECT_EQ(path.str(), row.expected) << row.what;
  }
}

// The dialogs' own state (the file dialog's history and folder, the custom colours) lands in no
// settings file; the program's settings folder is the same before and after.
TEST(QtDialogs, TheFileAndColourDialogsWriteNoSettingsOfTheirOwn) {
  TempDir config;
  const QString folder = QString::fromStdString(config.path().string());
  const QString before =
      QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, "QtProject").fileName()).absolutePath();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);

  WhenModalShows([&](QDialog* dialog) {
    qobject_cast<QFileDialog*>(dialog)->setDirectory(folder);
    dialog->reject();
  });
  CString path;
  const std::vector<CFileDialog::Filter> filters{{"Life files (*.lif)", "*.lif"}};
  EXPECT_FALSE(QtDialogs().RunFileDialog({"Open", filters, "", "lif", TRUE, 0}, path));
  WhenModalShows([](QDialog* dialog) {
    QColorDialog::setCustomColor(2, QColor(4, 5, 6));
    dialog->reject();
  });
  COLORREF custom[16] = {};
  COLORREF chosen = 0;
  EXPECT_FALSE(QtDialogs().RunColorDialog(0x00500AFF, custom, chosen));

  EXPECT_EQ(config.Entries(), std::vector<std::string>{});
  EXPECT_EQ(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kestrune").fileName()).absolutePath(),
            folder);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, before);
}

}  // namespace
