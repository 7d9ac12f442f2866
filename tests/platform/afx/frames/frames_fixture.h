#pragma once
// Fixture of the frame tests: an application with a shown MDI main frame loaded from test
// resources, and two templates over a small document and view that count what happens to them.
// "Life" (kLifeId) brings a menu of its own with an Edit popup; "Sort" (kSortId) has no menu, so
// the main frame's shows while it is active. Modal dialogs and message boxes are answered by the
// test (an unanswered dialog is cancelled). After each test no document, view or window is left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/app/winapp.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "support/mdi_app_test.h"

namespace frames_test {

inline constexpr UINT kMainId = 9200;
inline constexpr UINT kLifeId = 9201;
inline constexpr UINT kSortId = 9202;

// Registers the test's menus, accelerators and strings (once).
void RegisterTestResources();

class CTestDoc : public CDocument {
  DECLARE_DYNCREATE(CTestDoc)
 public:
  CTestDoc() { ++s_nLive; }
  ~CTestDoc() override { --s_nLive; }
  static int s_nLive;
};

class CTestView : public CView {
  DECLARE_DYNCREATE(CTestView)
 public:
  CTestView() { ++s_nLive; }
  ~CTestView() override { --s_nLive; }
  static int s_nLive;

  void OnDraw(CDC*) override { ++m_nDraws; }
  void OnInitialUpdate() override {
    ++m_nInitialUpdates;
    m_bVisibleAtInitialUpdate = GetParentFrame() && GetParentFrame()->IsWindowVisible();
    CView::OnInitialUpdate();
  }
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override {
    m_activations.push_back(bActivate ? 'A' : 'D');
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
  }
  LRESULT OnDisplayChange(WPARAM, LPARAM) {
    ++m_nDisplayChanges;
    return 0;
  }

  int m_nDraws = 0;
  int m_nInitialUpdates = 0;
  int m_nDisplayChanges = 0;
  bool m_bVisibleAtInitialUpdate = true;
  std::string m_activations;

  DECLARE_MESSAGE_MAP()
};

class CTestChild : public CMDIChildWnd {
  DECLARE_DYNCREATE(CTestChild)
};

class FramesTest : public testing_support::MdiAppTest {
 protected:
  FramesTest() : MdiAppTest("Frames") {}
  void SetUp() override;
  void TearDown() override;

  // A new document of the template, in a new child frame.
  CDocument* NewDoc(CDocTemplate* pTemplate);
  static CMDIChildWnd* FrameOf(CDocument* pDoc);
  static CTestView* ViewOf(CFrameWnd* pFrame);
  // What the application's idle time does: every frame refreshes its menu items and caption.
  void Idle() { app.OnIdle(0); }
  // The main frame's menu bar, refreshed first.
  std::vector<platform::MenuItemState> Menu();
  static CString Caption(CWnd* wnd) { return platform::CaptionForTesting(wnd); }
};

// The popup of a menu bar with this text, or null.
const platform::MenuItemState* Popup(const std::vector<platform::MenuItemState>& bar, const char* text);
// The item with this command id anywhere in the bar, or null.
const platform::MenuItemState* Item(const std::vector<platform::MenuItemState>& bar, UINT id);
// The texts of a popup's items ("-" for a separator), in order.
std::vector<std::string> Texts(const platform::MenuItemState& popup);

}  // namespace frames_test
