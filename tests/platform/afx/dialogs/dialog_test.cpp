// Modal dialogs from dialog templates: answered through the modal seam, and shown for real with
// their controls placed in dialog units and ended by OK, Escape and the close box.
#include "platform/afx/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/afx/dialogs/modal_seam_testing.h"
#include "platform/afx/resources/resources.h"
#include "support/window_test.h"

namespace frames_test {
namespace {

constexpr UINT kDialogId = 9210;
// Never registered here, so that looking it up fails.
constexpr UINT kNoSuchDialog = 9219;

// Positions and sizes are in dialog units. The placement test repeats 235, 63 and the button's
// 178, 7 and 50 in its ratios, so a change here needs the same change there.
void RegisterDialog() {
  platform::DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.cx = 235;
  dialog.cy = 63;
  dialog.caption = "About Test";
  dialog.fontName = "MS Sans Serif";
  dialog.pointSize = 8;
  dialog.items = {
      {"Static", IDC_STATIC, "Test Version 1.0", 0, 40, 10, 119, 8, WS_CHILD | WS_VISIBLE | SS_NOPREFIX | WS_GROUP},
      {"Static", IDC_STATIC, "Fish && Chips", 0, 40, 25, 119, 8, WS_CHILD | WS_VISIBLE | WS_GROUP},
      {"Button", IDOK, "OK", 0, 178, 7, 50, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
  };
  platform::RegisterDialog(kDialogId, dialog);
}

// Counts how often the dialog is initialised and can end itself during that step. An endAtInit of
// 0 means "stay open", so 0 cannot be used as an early result.
class CountingDialog : public CDialog {
 public:
  explicit CountingDialog(UINT id, int endAtInit = 0) : CDialog(id), m_nEndAtInit(endAtInit) {}
  BOOL OnInitDialog() override {
    ++m_nInits;
    // Ends the dialog before the base initialisation, which still runs afterwards.
    if (m_nEndAtInit) EndDialog(m_nEndAtInit);
    return CDialog::OnInitDialog();
  }
  int m_nInits = 0;
  int m_nEndAtInit;
};

class DialogTest : public testing_support::WindowTest {
 protected:
  void SetUp() override { RegisterDialog(); }
  void TearDown() override {
    // The handler outlives the test that set it and may capture that test's locals by reference.
    // Left in place, it would answer the dialogs of later tests, which need real ones.
    platform::SetModalHandlerForTesting(nullptr);
    WindowTest::TearDown();
  }
  // Runs action on the dialog once it is showing.
  static void WhenShown(const std::function<void(QWidget*)>& action) {
    // Must be called before DoModal, which blocks: the zero timer fires only once the modal event
    // loop runs. The action is captured by value because it runs after this function has returned.
    // It has to end the dialog, or DoModal would not come back.
    QTimer::singleShot(0, [action] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      action(dialog);
    });
  }
};

TEST_F(DialogTest, TheSeamAnswersWithTheTemplatesIdAndCaption) {
  std::vector<platform::ModalRequest> requests;
  platform::SetModalHandlerForTesting([&](const platform::ModalRequest& request, platform::ModalAnswer& reply) {
    requests.push_back(request);
    reply.result = IDOK;
    // True says the request was answered, so DoModal returns reply.result and makes no window.
    return true;
  });
  CountingDialog dialog(kDialogId);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, platform::ModalRequest::Kind::kDialog);
  EXPECT_EQ(requests[0].templateId, kDialogId);
  EXPECT_EQ(requests[0].title, "About Test");
  EXPECT_EQ(dialog.m_nInits, 0) << "an answered dialog is never made";
}

TEST_F(DialogTest, AMissingTemplateFailsAtOnce) {
  CountingDialog dialog(kNoSuchDialog);
  EXPECT_EQ(dialog.DoModal(), -1);
}

// No action is queued here, so a dialog that stayed open would hang the test instead of failing
// it.
TEST_F(DialogTest, EndingInOnInitDialogReturnsWithoutShowing) {
  CountingDialog dialog(kDialogId, 7);
  EXPECT_EQ(dialog.DoModal(), 7);
  EXPECT_EQ(dialog.m_nInits, 1);
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheFont) {
  WhenShown([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "About Test");
    auto* ok = dialog->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    // 178 of 235 units across, 7 of 63 down: positions scale with the dialog's size.
    EXPECT_NEAR(ok->x(), dialog->width() * 178.0 / 235.0, 2.0);
    EXPECT_NEAR(ok->y(), dialog->height() * 7.0 / 63.0, 2.0);
    // Ratios are compared because the pixel size depends on the font, with two pixels allowed for
    // rounding. In a dialog 470 pixels wide, the button would start near 356 and be about 100
    // wide.
    EXPECT_NEAR(ok->width(), dialog->width() * 50.0 / 235.0, 2.0);
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Test Version 1.0"));
    EXPECT_TRUE(texts.contains("Fish & Chips")) << "&& stands for one ampersand";
    // Ends the modal loop; the DoModal below returns IDOK because of this click.
    ok->click();
  });
  CountingDialog dialog(kDialogId);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nInits, 1);
}

TEST_F(DialogTest, OkEscapeAndTheCloseBoxEndTheDialog) {
  struct Case {
    const char* name;
    std::function<void(QWidget*)> action;
    INT_PTR result;
  } cases[] = {
      {"OK", [](QWidget* d) { d->findChild<QPushButton*>()->click(); }, IDOK},
      {"Enter",
       [](QWidget* d) {
         // Sent to the dialog and not to the button, so the dialog itself has to turn Enter into
         // OK.
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QCoreApplication::sendEvent(d, &enter);
       },
       IDOK},
      {"Escape",
       [](QWidget* d) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(d, &escape);
       },
       IDCANCEL},
      {"close box", [](QWidget* d) { d->close(); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    // Queued afresh for each case, since a single-shot timer serves one dialog only.
    WhenShown(c.action);
    CountingDialog dialog(kDialogId);
    EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
  }
}

}  // namespace
}  // namespace frames_test
