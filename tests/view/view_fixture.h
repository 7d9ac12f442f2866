#pragma once
// What the view tests share: a document with a chosen title shown by a CKestruneView in a plain
// top-level frame (no application, no templates), the message boxes shown, a clean DirectDraw
// record, and checks that every window and DirectDraw object is given back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doc/kestrune_doc.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/ddraw/ddraw_testing.h"
#include "platform/win32/window_testing.h"
#include "support/message_box_recorder.h"
#include "view/kestrune_view.h"

namespace view_test {

// Answers every message box at once and keeps its text.
using MessageBoxes = testing_support::MessageBoxRecorder;

// A document and its view in a frame of their own. The frame is loaded (the view exists) but the
// view has its initial update only through InitialUpdate, so tests can act in between.
class ViewHarness {
 public:
  explicit ViewHarness(const char* title, int speed = 20) {
    m_pDoc = static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject());
    m_pDoc->m_bAutoDelete = FALSE;  // the harness deletes it once the frame is gone
    m_pDoc->SetTitle(title);
    m_pDoc->m_nSpeed = speed;
    m_pFrame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CKestruneView);
    context.m_pCurrentDoc = m_pDoc;
    if (!m_pFrame->LoadFrame(0, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
      delete m_pFrame;
      m_pFrame = nullptr;
      ADD_FAILURE() << "the frame could not be loaded";
      return;
    }
    POSITION pos = m_pDoc->GetFirstViewPosition();
    m_pView = pos ? dynamic_cast<CKestruneView*>(m_pDoc->GetNextView(pos)) : nullptr;
    if (!m_pView) ADD_FAILURE() << "the frame made no CKestruneView";
  }
  ~ViewHarness() {
    if (m_pFrame) m_pFrame->DestroyWindow();  // destroys the view too, which leaves the document
    delete m_pDoc;
  }
  ViewHarness(const ViewHarness&) = delete;
  ViewHarness& operator=(const ViewHarness&) = delete;

  void InitialUpdate() { m_pFrame->InitialUpdateFrame(m_pDoc, TRUE); }
  // Gives the frame's window a new outer size, as a user dragging its edge would.
  void ResizeFrame(int width, int height) { platform::ResizeWindowFrameForTesting(m_pFrame->m_hWnd, width, height); }
  RECT ViewClientRect() const {
    RECT rc{0, 0, 0, 0};
    m_pView->GetClientRect(&rc);
    return rc;
  }

  CKestruneDoc& Doc() { return *m_pDoc; }
  CKestruneView& View() { return *m_pView; }
  CFrameWnd& Frame() { return *m_pFrame; }

 private:
  CKestruneDoc* m_pDoc = nullptr;
  CFrameWnd* m_pFrame = nullptr;
  CKestruneView* m_pView = nullptr;
};

// Every test starts with no planned DirectDraw failure and an empty call record, and must end with
// every window and every DirectDraw object given back.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ddraw::ResetForTesting();
    m_ddrawAtStart = platform::ddraw::LiveObjectCount();
    m_windowsAtStart = platform::LiveWindowCountForTesting();
  }
  void TearDown() override {
    platform::ddraw::ResetForTesting();
    EXPECT_EQ(platform::ddraw::LiveObjectCount(), m_ddrawAtStart) << "a DirectDraw object was not given back";
    EXPECT_EQ(platform::LiveWindowCountForTesting(), m_windowsAtStart) << "a window was leaked";
  }

  // How many DirectDraw objects were created since the last reset: one per presenter build.
  static int PresenterBuilds() {
    int builds = 0;
    for (const auto& call : platform::ddraw::Calls()) builds += call.name == "DirectDrawCreateEx";
    return builds;
  }

  MessageBoxes m_boxes;

 private:
  int m_ddrawAtStart = 0;
  int m_windowsAtStart = 0;
  // The tests read the call record, which is kept only while this lives.
  platform::ddraw::CallRecording m_recording;
};

}  // namespace view_test
