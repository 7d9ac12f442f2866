// A frame whose creation fails leaves nothing behind and has not deleted itself: its creator
// deletes it (ASan catches a second deletion).
#include <gtest/gtest.h>

#include "frames_fixture.h"
#include "platform/win32/window_testing.h"

namespace frames_test {
namespace {

// Its constructor succeeds and only the window creation is refused, because the message map routes
// WM_CREATE to OnCreate and a result of -1 makes the creation fail.
class RefusingChild : public CMDIChildWnd {
 protected:
  int OnCreate(LPCREATESTRUCT) { return -1; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RefusingChild, CMDIChildWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class NotAView : public CObject {
  // Dynamic creation by class works for this object, but it is no CView, so the frame has to fail
  // at the view instead of at its own window.
  DECLARE_DYNCREATE(NotAView)
};
IMPLEMENT_DYNCREATE(NotAView, CObject)

using FrameCreateTest = FramesTest;

TEST_F(FrameCreateTest, AFailedLoadFrameLeavesTheFrameToItsCreator) {
  struct Case {
    const char* name;
    CMDIChildWnd* frame;
    const CRuntimeClass* viewClass;
  } cases[] = {
      {"the frame refuses WM_CREATE", new RefusingChild, RUNTIME_CLASS(CTestView)},
      {"the view class is no view", new CTestChild, RUNTIME_CLASS(NotAView)},
  };
  // Counted once the main frame exists, while the frames in the table are still objects without a
  // window. An equal count later means the failed load took down whatever it had made.
  const int windows = platform::LiveWindowCountForTesting();
  for (const Case& c : cases) {
    CCreateContext context;
    context.m_pNewViewClass = c.viewClass;
    context.m_pCurrentDoc = new CTestDoc;
    // Without this the document could delete itself when its last view goes, and the delete at the
    // end of the loop would be a second one.
    context.m_pCurrentDoc->m_bAutoDelete = FALSE;
    EXPECT_FALSE(c.frame->LoadFrame(kLifeId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, mainFrame, &context)) << c.name;
    EXPECT_EQ(platform::LiveWindowCountForTesting(), windows) << c.name;
    EXPECT_EQ(CTestView::s_nLive, 0) << c.name;
    EXPECT_EQ(context.m_pCurrentDoc->GetFirstViewPosition(), nullptr) << c.name;
    delete c.frame;
    delete context.m_pCurrentDoc;
  }
  EXPECT_EQ(mainFrame->MDIGetActive(), nullptr);
}

// The child lives on the stack, so a refused LoadFrame must not delete it. The main window pointer
// is put back before the fixture tears the application down.
TEST_F(FrameCreateTest, AChildNeedsAnMdiMainFrame) {
  app.m_pMainWnd = nullptr;
  CTestChild child;
  EXPECT_FALSE(child.LoadFrame(kLifeId));
  app.m_pMainWnd = mainFrame;
}

}  // namespace
}  // namespace frames_test
