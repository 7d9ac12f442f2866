/*
 * Checks when a view builds, keeps, replaces or fails to build its DirectDraw presenter, from
 * construction through the initial update to size and display changes. Each test makes a
 * ViewHarness, usually runs InitialUpdate, then sends messages and reads the view's fields, the
 * recorded DirectDraw calls and the message boxes. The harness is local, so its windows and
 * presenter are gone before the fixture's TearDown counts what is left alive.
 */
#include <gtest/gtest.h>

#include "platform/ddraw/ddraw.h"
#include "view_fixture.h"

namespace view_test {
namespace {

using platform::ddraw::FailStep;
using platform::ddraw::Step;

// The harness has loaded the frame, so the view's window exists, but InitialUpdate has not run;
// these are the values the later steps start from.
TEST_F(ViewTest, ConstructionLeavesEverythingIdleAndMakesNoPresenter) {
  ViewHarness h("Life1");
  CKestruneView& v = h.View();
  EXPECT_EQ(v.m_hThread, nullptr);
  EXPECT_EQ(v.m_nTimer, 0);
  EXPECT_FALSE(v.m_bDrawReady);
  EXPECT_FALSE(v.m_bInitialized);
  EXPECT_EQ(v.m_bQuit, 0);
  EXPECT_EQ(v.m_bRunning, 0);
  EXPECT_EQ(v.m_nLastX, -1);
  EXPECT_EQ(v.m_nLastY, -1);
  EXPECT_EQ(v.m_draw.m_pDD, nullptr);
  EXPECT_EQ(PresenterBuilds(), 0);
}

// The scene is chosen from the first four characters of the title, with case; the delay is the
// document's speed, whatever it is.
TEST_F(ViewTest, InitialUpdateChoosesTheModeFromTheTitleAndTakesTheSpeed) {
  // "Sor" is too short to match, "sort1.sor" and "SORT2" differ in case, and " Sort" has a space
  // in front, so all four fall to MODE_LIFE. The speeds 0 and -5 show that the delay is not
  // clamped.
  const struct Row {
    const char* title;
    int speed;
    int mode;
  } rows[] = {
      {"Sort3", 20, MODE_BUBBLE},   {"Sort", 35, MODE_BUBBLE}, {"Sorted.lif", -5, MODE_BUBBLE},
      {"Sort.lif", 0, MODE_BUBBLE}, {"Life3", 20, MODE_LIFE},  {"bars.sor", 7, MODE_LIFE},
      {"sort1.sor", 20, MODE_LIFE}, {"Sor", 20, MODE_LIFE},    {"SORT2", 20, MODE_LIFE},
      {" Sort", 20, MODE_LIFE},
  };
  for (const Row& row : rows) {
    ViewHarness h(row.title, row.speed);
    h.InitialUpdate();
    CKestruneView& v = h.View();
    EXPECT_EQ(v.m_nMode, row.mode) << row.title;
    EXPECT_EQ(v.m_nDelay, row.speed) << row.title;
    EXPECT_TRUE(v.m_bInitialized) << row.title;
    EXPECT_TRUE(v.m_bDrawReady) << row.title;
    EXPECT_TRUE(v.m_draw.m_bReady) << row.title;
    EXPECT_EQ(v.m_draw.m_hWnd, v.m_hWnd) << row.title;
  }
  EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(ViewTest, PresenterFailingAtTheInitialUpdateShowsBothMessagesAndTheViewOpens) {
  const struct Row {
    Step step;
    const char* presenterText;
  } rows[] = {
      {Step::DirectDrawCreate, "Failed to create directdraw object."},
      {Step::SetClipper, "Failed to create primary surface."},
  };
  for (const Row& row : rows) {
    // The recorder belongs to the fixture and outlives each row's harness, so the texts of the
    // previous row must go first.
    m_boxes.Clear();
    ViewHarness h("Sort1");
    // Planned after the harness is made yet still in time, because the presenter is first built in
    // InitialUpdate.
    FailStep(row.step, DDERR_GENERIC);
    h.InitialUpdate();
    // The order matters: the presenter reports the step that failed, then the view reports that it
    // has no presenter.
    EXPECT_EQ(m_boxes.Texts(), (std::vector<std::string>{row.presenterText, "Failed to Create DirectDraw Interface."}));
    EXPECT_FALSE(h.View().m_bDrawReady);
    EXPECT_TRUE(h.View().m_bInitialized);
    EXPECT_EQ(h.View().m_nMode, MODE_BUBBLE);
    EXPECT_TRUE(h.Frame().IsWindowVisible());
    h.View().PaintNow();  // paints nothing, and must not fail
  }
}

TEST_F(ViewTest, SizeBeforeTheInitialUpdateRebuildsNothing) {
  ViewHarness h("Life1");
  h.ResizeFrame(320, 240);
  // Sent directly as well, so the test covers a usable, nonzero size whatever messages the frame's
  // resize caused.
  h.View().SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  EXPECT_EQ(PresenterBuilds(), 0);
  EXPECT_EQ(h.View().m_draw.m_pDD, nullptr);
}

TEST_F(ViewTest, MinimisedViewRebuildsNothingAndRestoredOneRebuildsAtItsNewSize) {
  ViewHarness h("Life1");
  h.ResizeFrame(300, 220);
  h.InitialUpdate();
  CKestruneView& v = h.View();
  IDirectDraw7* const first = v.m_draw.m_pDD;
  const int firstWidth = v.m_draw.m_nWidth;
  // Clears the call record so that PresenterBuilds counts from here; the presenter already built
  // stays alive.
  platform::ddraw::ResetForTesting();

  // Three sizes that must be ignored: minimised, zero width alone and zero height alone. The
  // unchanged m_pDD shows that the old presenter was kept.
  v.SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  v.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(0, 180));
  v.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(250, 0));
  EXPECT_EQ(PresenterBuilds(), 0);
  EXPECT_EQ(v.m_draw.m_pDD, first);

  h.ResizeFrame(460, 340);
  const RECT rc = h.ViewClientRect();
  // At least one, since a single frame resize may send the view more than one size message.
  EXPECT_GE(PresenterBuilds(), 1);
  EXPECT_TRUE(v.m_bDrawReady);
  // Compared with the measured client area because 460 × 340 is the frame's outer size.
  EXPECT_EQ(v.m_draw.m_nWidth, rc.right - rc.left);
  EXPECT_EQ(v.m_draw.m_nHeight, rc.bottom - rc.top);
  EXPECT_GT(v.m_draw.m_nWidth, firstWidth);
  // The old objects were given back: one presenter's worth is alive.
  EXPECT_EQ(platform::ddraw::LiveObjectCount(platform::ddraw::ObjectKind::DirectDraw), 1);
}

TEST_F(ViewTest, DisplayChangeRebuildsAndAFailingPresenterTriesAgainEachTime) {
  ViewHarness h("Life1");
  h.InitialUpdate();
  CKestruneView& v = h.View();
  platform::ddraw::ResetForTesting();

  // The client size has not changed, so the rebuild comes from the display change alone.
  v.SendMessage(WM_DISPLAYCHANGE, 32, 0);
  EXPECT_EQ(PresenterBuilds(), 1);
  EXPECT_TRUE(v.m_bDrawReady);
  EXPECT_EQ(platform::ddraw::LiveObjectCount(platform::ddraw::ObjectKind::DirectDraw), 1);

  // The failure has to last beyond one attempt: the display change and the size message each try a
  // build, and each adds two texts, making the four expected below.
  FailStep(Step::CreateClipper, DDERR_GENERIC, -1);
  v.SendMessage(WM_DISPLAYCHANGE, 32, 0);
  v.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 150));
  EXPECT_FALSE(v.m_bDrawReady);
  EXPECT_EQ(m_boxes.Texts(),
            (std::vector<std::string>{"Failed to create clipper.", "Failed to Create DirectDraw Interface.",
                                      "Failed to create clipper.", "Failed to Create DirectDraw Interface."}));

  // Lifts the planned failure. The next display change then succeeds, which shows that earlier
  // failures do not stop the view from trying again.
  platform::ddraw::ResetForTesting();
  v.SendMessage(WM_DISPLAYCHANGE, 32, 0);
  EXPECT_TRUE(v.m_bDrawReady);
}

}  // namespace
}  // namespace view_test
