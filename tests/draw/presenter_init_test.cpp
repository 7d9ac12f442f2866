// Building and giving back the presenter's DirectDraw objects.
#include "doc/board_size.h"
#include "platform/ddraw/ddraw.h"
#include "presenter_fixture.h"

namespace {

using draw_test::CallNames;
using draw_test::MessageBoxes;
using draw_test::PresenterTest;
using draw_test::TestWindow;
using platform::ddraw::ObjectKind;
using platform::ddraw::Step;

// Counts what DirectDraw still has alive, whoever holds it. HeldPointers shows the presenter's own
// view, and an object missing there but alive here has leaked.
int Live(ObjectKind kind) { return platform::ddraw::LiveObjectCount(kind); }

// The objects alive, in the order DirectDraw object, primary, back buffer, clipper.
std::vector<int> LiveKinds() {
  return {Live(ObjectKind::DirectDraw), Live(ObjectKind::PrimarySurface), Live(ObjectKind::OffscreenSurface),
          Live(ObjectKind::Clipper)};
}
// Uses the order of LiveKinds, with 1 for a pointer that is set, so one expected vector can serve
// both.
std::vector<int> HeldPointers(const CDirectXDraw& d) {
  return {d.m_pDD != nullptr, d.m_pPrimary != nullptr, d.m_pBack != nullptr, d.m_pClipper != nullptr};
}

using PresenterInitTest = PresenterTest;

TEST_F(PresenterInitTest, CompleteInitHoldsFourObjectsAtTheClientSize) {
  TestWindow window(320, 200);
  MessageBoxes boxes;
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  EXPECT_TRUE(draw.m_bReady);
  EXPECT_EQ(draw.m_hWnd, window.hwnd());
  EXPECT_EQ(draw.m_nWidth, 320);
  EXPECT_EQ(draw.m_nHeight, 200);
  EXPECT_EQ(HeldPointers(draw), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(LiveKinds(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(boxes.Texts().empty());
  // The first CreateSurface makes the primary and the second the back buffer. The clipper is bound
  // to the window before it is attached to the primary.
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"DirectDrawCreateEx", "SetCooperativeLevel", "CreateSurface",
                                                   "CreateSurface", "CreateClipper", "SetHWnd", "SetClipper"}));
  // Comes after the check of the call names, because reading the pixels calls GetDC and ReleaseDC
  // on the back buffer.
  const platform::Bitmap back = draw_test::BackBuffer(draw);
  EXPECT_EQ(back.width, 320);
  EXPECT_EQ(back.height, 200);
}

struct FailureCase {
  const char* name;
  Step step;
  HRESULT code;
  const char* message;
  // What must remain after the failure, checked both as the presenter's pointers and as live
  // objects.
  std::vector<int> held;  // DirectDraw object, primary, back buffer, clipper
};

class InitFailureTest : public PresenterTest, public ::testing::WithParamInterface<FailureCase> {};

// Rows follow the order of the steps in Init, so held grows from row to row until the clipper. The
// last two rows show the same text as a failed primary surface, so the message does not tell these
// steps apart; held does, with {1, 1, 1, 0} against {1, 0, 0, 0}.
const FailureCase kFailures[] = {
    {"DirectDrawObject", Step::DirectDrawCreate, DDERR_GENERIC, "Failed to create directdraw object.", {0, 0, 0, 0}},
    {"CooperativeLevel",
     Step::SetCooperativeLevel,
     DDERR_GENERIC,
     "Failed to set directdraw display behavior.",
     {1, 0, 0, 0}},
    // Anything but DD_OK from the cooperative level is a failure, a success code too.
    {"CooperativeLevelSuccessCode",
     Step::SetCooperativeLevel,
     HRESULT(1),
     "Failed to set directdraw display behavior.",
     {1, 0, 0, 0}},
    {"PrimarySurface",
     Step::CreatePrimarySurface,
     DDERR_OUTOFMEMORY,
     "Failed to create primary surface.",
     {1, 0, 0, 0}},
    {"BackBuffer",
     Step::CreateOffscreenSurface,
     DDERR_OUTOFMEMORY,
     "Failed to create back buffer surface.",
     {1, 1, 0, 0}},
    {"Clipper", Step::CreateClipper, DDERR_GENERIC, "Failed to create clipper.", {1, 1, 1, 0}},
    {"BindClipper", Step::SetHWnd, DDERR_INVALIDPARAMS, "Failed to create primary surface.", {1, 1, 1, 0}},
    {"AttachClipper", Step::SetClipper, DDERR_INVALIDOBJECT, "Failed to create primary surface.", {1, 1, 1, 0}},
};

TEST_P(InitFailureTest, ShowsItsMessageAndHoldsWhatTheEarlierStepsMade) {
  const FailureCase& c = GetParam();
  TestWindow window(200, 100);
  MessageBoxes boxes;
  CDirectXDraw draw;
  platform::ddraw::FailStep(c.step, c.code);
  EXPECT_FALSE(draw.Init(window.hwnd()));
  EXPECT_FALSE(draw.m_bReady);
  // Comparing the whole list also proves that Init stops at the first failure and shows no second
  // box.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
  EXPECT_EQ(boxes.Types(), std::vector<UINT>{MB_OK});
  EXPECT_EQ(HeldPointers(draw), c.held);
  EXPECT_EQ(LiveKinds(), c.held);  // a clipper that could not be bound or attached is already given back

  // Release has to cope with a partly built presenter, in which some of the four pointers are
  // null.
  draw.Release();
  EXPECT_EQ(HeldPointers(draw), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(platform::ddraw::LiveObjectCount(), 0);
  // Everything was given back exactly once: a second Release finds nothing to give.
  platform::ddraw::ResetForTesting();
  draw.Release();
  EXPECT_TRUE(platform::ddraw::Calls().empty());
}

TEST_P(InitFailureTest, InitAgainAfterAFailureFirstGivesBackWhatWasLeft) {
  const FailureCase& c = GetParam();
  TestWindow window(200, 100);
  MessageBoxes boxes;
  CDirectXDraw draw;
  platform::ddraw::FailStep(c.step, c.code);
  ASSERT_FALSE(draw.Init(window.hwnd()));
  // The planned failure is used up by the first Init, so this one gets through every step.
  ASSERT_TRUE(draw.Init(window.hwnd()));
  EXPECT_TRUE(draw.m_bReady);
  // Counts of 1 show that the leftovers went first. Had Init just overwritten its pointers after a
  // failed SetClipper, the result would be {2, 2, 2, 1}.
  EXPECT_EQ(LiveKinds(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(boxes.Texts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachStep, InitFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The same HRESULT(1) that makes Init fail at the cooperative level passes here: that step is
// compared with DD_OK, while this one is judged by the sign of the code.
TEST_F(PresenterInitTest, ASuccessCodeFromCreationOrBindingIsNoFailure) {
  TestWindow window(200, 100);
  MessageBoxes boxes;
  CDirectXDraw draw;
  platform::ddraw::FailStep(Step::SetHWnd, HRESULT(1));  // positive: success, only negative codes fail
  EXPECT_TRUE(draw.Init(window.hwnd()));
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PresenterInitTest, ReleaseGivesBackBackBufferClipperPrimaryThenDirectDraw) {
  TestWindow window(200, 100);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  // Saved first because Release sets the members to null. They serve only to recognise the objects
  // in the call record and must not be dereferenced afterwards.
  const void* back = draw.m_pBack;
  const void* clipper = draw.m_pClipper;
  const void* primary = draw.m_pPrimary;
  const void* dd = draw.m_pDD;
  // Drops the calls made by Init, so that the list below starts with the presenter's own Release.
  platform::ddraw::ResetForTesting();
  draw.Release();

  // Each Release with the count it left; the primary surface holds the clipper it was given and
  // lets go of it when it goes.
  std::vector<std::pair<const void*, long>> releases;
  for (const auto& call : platform::ddraw::Calls())
    if (call.name == "Release") releases.emplace_back(call.object, call.result);
  // The clipper has two references, one from the presenter and one from the primary surface. The
  // presenter's release leaves 1, and the end of the primary takes it to 0, which is why the
  // clipper appears twice. The DirectDraw object goes last, after everything made from it.
  EXPECT_EQ(releases,
            (std::vector<std::pair<const void*, long>>{{back, 0}, {clipper, 1}, {primary, 0}, {clipper, 0}, {dd, 0}}));
  EXPECT_FALSE(draw.m_bReady);
  EXPECT_EQ(HeldPointers(draw), (std::vector<int>{0, 0, 0, 0}));
  // Release keeps the size and the window.
  EXPECT_EQ(draw.m_nWidth, 200);
  EXPECT_EQ(draw.m_nHeight, 100);
  EXPECT_EQ(draw.m_hWnd, window.hwnd());
}

TEST_F(PresenterInitTest, ReleaseOnANewOrReleasedPresenterChangesNothing) {
  CDirectXDraw fresh;
  fresh.Release();
  EXPECT_FALSE(fresh.m_bReady);
  EXPECT_TRUE(platform::ddraw::Calls().empty());

  TestWindow window(200, 100);
  CDirectXDraw draw;
  ASSERT_TRUE(draw.Init(window.hwnd()));
  draw.Release();
  // Init and the first Release have filled the record, so without this the check below would see
  // their calls.
  platform::ddraw::ResetForTesting();
  draw.Release();
  EXPECT_FALSE(draw.m_bReady);
  EXPECT_TRUE(platform::ddraw::Calls().empty());
}

TEST_F(PresenterInitTest, DestructionGivesBackTheObjectsAndTheCellBrush) {
  // Taken before the window exists, so the final comparison also requires that the window itself
  // adds no GDI object.
  const int gdiObjects = platform::gdi::LiveObjectCount();
  TestWindow window(100, 100);
  {
    // The inner scope ends the presenter while its window still exists, so the checks after it see
    // the work of the destructor alone.
    CDirectXDraw draw;
    ASSERT_TRUE(draw.Init(window.hwnd()));
    BYTE cells[kCellCount] = {1};
    RECT rc = window.ClientRect();
    draw.DrawLife(cells, RGB(0, 128, 0), &rc, TRUE);
    EXPECT_EQ(platform::gdi::LiveObjectCount(), gdiObjects + 1);  // the brush stays; the pen is gone
  }
  EXPECT_EQ(platform::ddraw::LiveObjectCount(), 0);
  EXPECT_EQ(platform::gdi::LiveObjectCount(), gdiObjects);
}

}  // namespace
