#include "support/mdi_app_test.h"

#include <QApplication>

#include "platform/win32/window_testing.h"
#include "support/event_loop.h"

namespace testing_support {

void MdiAppTest::SetUp() {
  m_nWindowsBefore = platform::LiveWindowCountForTesting();
  m_nWidgetsBefore = int(QApplication::topLevelWidgets().size());
}

void MdiAppTest::StartApp(UINT mainFrameId, CDocTemplate* sort, CDocTemplate* life) {
  sortTemplate = sort;
  lifeTemplate = life;
  mainFrame = new CMDIFrameWnd;
  const BOOL loaded = mainFrame->LoadFrame(mainFrameId);
  if (loaded) {
    app.m_pMainWnd = mainFrame;
    mainFrame->ShowWindow(SW_SHOW);
  }
  app.AddDocTemplate(sortTemplate);  // the application owns them either way
  app.AddDocTemplate(lifeTemplate);
  ASSERT_TRUE(loaded) << "the main frame could not be loaded";  // the test body does not run
}

void MdiAppTest::TearDown() {
  app.CloseAllDocuments(FALSE);
  // The frame deletes itself, and leaves the application's main window when it goes.
  if (CWnd* main = app.m_pMainWnd; main != nullptr && main->GetSafeHwnd() != nullptr) main->DestroyWindow();
  app.m_pMainWnd = nullptr;
  DrainEvents();
  EXPECT_EQ(platform::LiveWindowCountForTesting(), m_nWindowsBefore) << "a window was leaked";
  EXPECT_EQ(int(QApplication::topLevelWidgets().size()), m_nWidgetsBefore) << "a widget was leaked";
}

}  // namespace testing_support
