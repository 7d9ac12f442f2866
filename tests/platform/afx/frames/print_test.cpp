// Printing and print preview from a view's command handlers: the dialog through the modal seam,
// the order of the printing overrides, and the pages that come out (as images and as a PDF file).
#include <gtest/gtest.h>

#include <filesystem>

#include "frames_fixture.h"
#include "platform/afx/print/print_preview.h"
#include "platform/afx/print/print_setup.h"
#include "platform/afx/print/print_testing.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/gdi/dc.h"
#include "support/event_loop.h"
#include "support/pdf_pages.h"
#include "support/temp_dir.h"
#include "support/test_backend.h"

namespace frames_test {
namespace {

class PrintView : public CView {
  DECLARE_DYNCREATE(PrintView)
 public:
  PrintView() { ++CTestView::s_nLive; }
  ~PrintView() override { --CTestView::s_nLive; }

  void OnDraw(CDC* pDC) override {
    if (s_bInk) pDC->FillSolidRect(10, 10, 20, 20, RGB(0, 0, 0));
  }
  static bool s_bInk;          // draw a black square, so that a page shows what OnDraw did
  static UINT s_nPages;        // 0: the base decides how many pages; else this many
  static std::string s_calls;  // B begin, the page number of each OnPrepareDC, E end; P preview

 protected:
  void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override { s_calls += pInfo->m_bPreview ? "PB" : "B"; }
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
    if (pInfo) s_calls += std::to_string(pInfo->m_nCurPage);
    CView::OnPrepareDC(pDC, pInfo);
    // A view that finds its end while printing stops the job after its last page.
    if (pInfo && s_nPages != 0) pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= s_nPages;
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { s_calls += "E"; }

  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PrintView, CView)
BEGIN_MESSAGE_MAP(PrintView, CView)
  ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()
bool PrintView::s_bInk = false;
UINT PrintView::s_nPages = 0;
std::string PrintView::s_calls;

bool Blank(const platform::Bitmap& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p == 0x00FFFFFF; });
}

class PrintTest : public FramesTest {
 protected:
  void SetUp() override {
    FramesTest::SetUp();
    PrintView::s_bInk = false;
    PrintView::s_nPages = 0;
    PrintView::s_calls.clear();
    // A printer is installed; the print dialog is answered with a file to print to.
    testing_support::SetInstalledPrinters(
        std::vector<testing_support::FakePrinter>{{"Default", dir.File("default.pdf").c_str()}});
    platform::SetPrintedPageObserverForTesting([this](int page, const platform::Bitmap& image) {
      pageNumbers.push_back(page);
      pages.push_back(image);
    });
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(PrintView);
    context.m_pCurrentDoc = new CTestDoc;
    auto* child = new CTestChild;
    ASSERT_TRUE(child->LoadFrame(kSortId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, mainFrame, &context));
    child->InitialUpdateFrame(context.m_pCurrentDoc, TRUE);
  }
  void TearDown() override {
    platform::SetPrintedPageObserverForTesting(nullptr);
    testing_support::SetInstalledPrinters(std::nullopt);
    if (CMDIChildWnd* child = mainFrame ? mainFrame->MDIGetActive() : nullptr) child->DestroyWindow();
    FramesTest::TearDown();
  }
  // Answers the print dialog with OK and a file to print to.
  void PrintTo(const std::string& path) {
    answer = [path](const platform::ModalRequest&, platform::ModalAnswer& reply) {
      reply.result = IDOK;
      reply.path = path.c_str();
    };
  }

  TempDir dir;
  std::vector<int> pageNumbers;
  std::vector<platform::Bitmap> pages;
};

TEST_F(PrintTest, PrintingAViewThatDrawsNothingGivesOneBlankPage) {
  const std::string pdf = dir.File("out.pdf");
  PrintTo(pdf);
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kPrint);
  EXPECT_EQ(PrintView::s_calls, "B12E") << "page 2 is prepared and refused: the page count is not known";
  ASSERT_EQ(pageNumbers, std::vector<int>{1});
  EXPECT_TRUE(Blank(pages[0]));
  EXPECT_GT(pages[0].width, 0);
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintTest, APageShowsWhatOnDrawPainted) {
  PrintView::s_bInk = true;
  PrintTo(dir.File("ink.pdf"));
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].At(15, 15), 0u);
  EXPECT_EQ(pages[0].At(35, 35), 0x00FFFFFFu);
}

TEST_F(PrintTest, CancellingThePrintDialogPrintsNothing) {
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  EXPECT_EQ(modals.size(), 1u);
  EXPECT_EQ(PrintView::s_calls, "");
  EXPECT_TRUE(pages.empty());
}

TEST_F(PrintTest, DirectPrintingAsksNothingAndUsesThePrinterOfPrintSetup) {
  const std::string pdf = dir.File("direct.pdf");
  PrintTo(pdf);
  AfxRunPrintSetupDialog();
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kPrintSetup);
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_EQ(pageNumbers, std::vector<int>{1});
}

// Print Setup offers the installed printers, the one in use selected, and later jobs go to the
// one chosen there; Cancel changes nothing.
TEST_F(PrintTest, PrintSetupOffersTheInstalledPrintersAndJobsGoToTheChosenOne) {
  testing_support::SetInstalledPrinters(std::vector<testing_support::FakePrinter>{
      {"Default", dir.File("default.pdf").c_str()}, {"Office", dir.File("office.pdf").c_str()}});
  const struct Row {
    int result;
    int choose;             // the printer chosen in the dialog
    int offered;            // the one selected when it opened
    const char* printedTo;  // where a job printed at once then goes
  } rows[] = {
      {IDOK, 1, 0, "office.pdf"},
      {IDCANCEL, 0, 1, "office.pdf"},
      {IDOK, 0, 1, "default.pdf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.printedTo);
    modals.clear();
    answer = [&row](const platform::ModalRequest&, platform::ModalAnswer& reply) {
      reply.result = row.result;
      reply.selected = row.choose;
    };
    AfxRunPrintSetupDialog();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kPrintSetup);
    EXPECT_EQ(modals[0].entries, (std::vector<CString>{"Default", "Office"}));
    EXPECT_EQ(modals[0].selected, row.offered);
    mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(PdfPages(dir.File(row.printedTo)), 1);
    EXPECT_EQ(std::filesystem::exists(dir.File("default.pdf")) + std::filesystem::exists(dir.File("office.pdf")), 1);
    std::filesystem::remove(dir.File(row.printedTo));
  }
}

// Without a printer, printing through the dialog and printing at once both say so and print
// nothing; once Print Setup chose a file, both print there.
TEST_F(PrintTest, WithoutAPrinterPrintAndPrintAtOnceBehaveAlike) {
  const std::string noPrinter =
      "Before you can perform printer-related tasks such as page setup or printing a document, you need to "
      "install a printer.";
  const std::string file = dir.File("chosen.pdf");
  for (bool chosen : {false, true}) {
    for (UINT command : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT}) {
      SCOPED_TRACE(std::string(chosen ? "a file chosen, " : "nothing chosen, ") + std::to_string(command));
      testing_support::SetInstalledPrinters(std::vector<testing_support::FakePrinter>{});
      if (chosen) {
        PrintTo(file);
        AfxRunPrintSetupDialog();
      }
      modals.clear();
      boxes.clear();
      pages.clear();
      mainFrame->SendMessage(WM_COMMAND, command);
      if (!chosen) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, noPrinter);
        EXPECT_TRUE(modals.empty()) << "no print dialog without a printer";
        EXPECT_TRUE(pages.empty());
      } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(pages.size(), 1u);
        EXPECT_EQ(PdfPages(file), 1);
        std::filesystem::remove(file);
      }
      testing_support::SetInstalledPrinters(std::nullopt);
    }
  }
}

// The preview's bar, left to right, and which buttons it enables for a job of one page.
const std::vector<UINT> kPreviewBar = {AFX_ID_PREVIEW_PRINT,   AFX_ID_PREVIEW_NEXT,   AFX_ID_PREVIEW_PREV,
                                       AFX_ID_PREVIEW_NUMPAGE, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT,
                                       AFX_ID_PREVIEW_CLOSE};

std::vector<UINT> Ids(const platform::PrintPreviewState& state) {
  std::vector<UINT> ids;
  for (const platform::PreviewButtonState& button : state.buttons) ids.push_back(button.id);
  return ids;
}
bool Enabled(const platform::PrintPreviewState& state, UINT id) {
  for (const platform::PreviewButtonState& button : state.buttons)
    if (button.id == id) return button.enabled;
  ADD_FAILURE() << "no button " << id;
  return false;
}
int PagesOnView(const platform::PrintPreviewState& state) {
  int pages = 0;
  for (const RECT& rect : state.pages) pages += rect.right > rect.left ? 1 : 0;
  return pages;
}

class PreviewTest : public PrintTest {
 protected:
  platform::PrintPreviewState Preview() { return platform::PrintPreviewForTesting(mainFrame); }
  UINT CurrentPage() { return mainFrame->GetPrintPreview() ? mainFrame->GetPrintPreview()->CurrentPage() : 0; }
  void Click(UINT id) {
    ASSERT_TRUE(platform::ClickPreviewButtonForTesting(mainFrame, id));
    testing_support::DrainEvents();
  }
};

TEST_F(PreviewTest, PreviewTakesOverTheMainFrameWithItsBarAndBlankPages) {
  PrintTo(dir.File("never.pdf"));
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  EXPECT_TRUE(modals.empty()) << "the preview is no dialog";
  EXPECT_EQ(PrintView::s_calls, "PB12E");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Blank(pages[0]));
  EXPECT_FALSE(std::filesystem::exists(dir.File("never.pdf")));

  platform::PrintPreviewState state = Preview();
  ASSERT_TRUE(state.shown);
  EXPECT_FALSE(state.clientAreaShown) << "the MDI client is put away";
  EXPECT_FALSE(state.menuBarShown);
  EXPECT_FALSE(platform::PressKeysForTesting(mainFrame, "Ctrl+N")) << "no accelerator works in preview";
  EXPECT_EQ(Ids(state), kPreviewBar);
  const bool enabled[] = {true, false, false, true, true, false, true};  // one page, the count not known
  for (std::size_t i = 0; i < kPreviewBar.size(); ++i) EXPECT_EQ(state.buttons[i].enabled, enabled[i]) << i;
  ASSERT_EQ(PagesOnView(state), 1);

  // A white page with a black border on the dark ground, and nothing drawn on it.
  const platform::Bitmap image = platform::PrintPreviewImageForTesting(mainFrame);
  const RECT page = state.pages[0];
  EXPECT_EQ(image.At((page.left + page.right) / 2, (page.top + page.bottom) / 2), 0x00FFFFFFu);
  EXPECT_EQ(image.At(page.left, (page.top + page.bottom) / 2), 0u);
  EXPECT_EQ(image.At(1, 1), 0x00808080u);

  Click(AFX_ID_PREVIEW_CLOSE);
  state = Preview();
  EXPECT_FALSE(state.shown);
  EXPECT_TRUE(state.clientAreaShown);
  EXPECT_TRUE(state.menuBarShown);
  EXPECT_EQ(mainFrame->GetPrintPreview(), nullptr);
}

TEST_F(PreviewTest, PagesTurnZoomAndShowInPairsWithTheChoiceRemembered) {
  PrintView::s_nPages = 3;
  app.m_nNumPreviewPages = 0;
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_EQ(pageNumbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(CurrentPage(), 1u);
  EXPECT_TRUE(Enabled(Preview(), AFX_ID_PREVIEW_NEXT));
  EXPECT_FALSE(Enabled(Preview(), AFX_ID_PREVIEW_PREV));

  Click(AFX_ID_PREVIEW_NEXT);
  ASSERT_TRUE(platform::PressPreviewKeyForTesting(mainFrame, "PgDown"));
  testing_support::DrainEvents();
  EXPECT_EQ(CurrentPage(), 3u);
  EXPECT_FALSE(Enabled(Preview(), AFX_ID_PREVIEW_NEXT));
  Click(AFX_ID_PREVIEW_NEXT);  // disabled: nothing
  EXPECT_EQ(CurrentPage(), 3u);
  ASSERT_TRUE(platform::PressPreviewKeyForTesting(mainFrame, "PgUp"));
  testing_support::DrainEvents();
  EXPECT_EQ(CurrentPage(), 2u);

  // Two pages side by side: 2 and 3, the last pair; the choice goes to the application.
  Click(AFX_ID_PREVIEW_NUMPAGE);
  platform::PrintPreviewState state = Preview();
  EXPECT_EQ(PagesOnView(state), 2);
  EXPECT_LT(state.pages[0].right, state.pages[1].left);
  EXPECT_FALSE(Enabled(state, AFX_ID_PREVIEW_NEXT));
  EXPECT_EQ(app.m_nNumPreviewPages, 2u);

  // Zooming shows one page, larger than the window, and a click at the closest view zooms out.
  const SIZE whole = state.area;
  Click(AFX_ID_PREVIEW_ZOOMIN);
  state = Preview();
  EXPECT_EQ(PagesOnView(state), 1);
  EXPECT_FALSE(Enabled(state, AFX_ID_PREVIEW_NUMPAGE));
  EXPECT_TRUE(Enabled(state, AFX_ID_PREVIEW_ZOOMOUT));
  const LONG middle = state.pages[0].bottom - state.pages[0].top;
  Click(AFX_ID_PREVIEW_ZOOMIN);
  state = Preview();
  EXPECT_FALSE(Enabled(state, AFX_ID_PREVIEW_ZOOMIN));
  EXPECT_GT(state.pages[0].bottom - state.pages[0].top, middle);
  EXPECT_GT(state.area.cy, whole.cy) << "the closest view scrolls";
  ASSERT_TRUE(platform::ClickPreviewPagesForTesting(mainFrame));
  state = Preview();
  EXPECT_EQ(PagesOnView(state), 2);
  EXPECT_EQ(mainFrame->GetPrintPreview()->Zoom(), 0);

  // The next preview starts with two pages.
  ASSERT_TRUE(platform::PressPreviewKeyForTesting(mainFrame, "Escape"));
  testing_support::DrainEvents();
  EXPECT_FALSE(Preview().shown);
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  EXPECT_EQ(PagesOnView(Preview()), 2);
  Click(AFX_ID_PREVIEW_NUMPAGE);
  EXPECT_EQ(PagesOnView(Preview()), 1);
  EXPECT_EQ(app.m_nNumPreviewPages, 1u);
}

TEST_F(PreviewTest, ClosingTheFrameEndsOnlyThePreviewAndPrintGoesOnToThePrintDialog) {
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_TRUE(Preview().shown);
  mainFrame->SendMessage(WM_CLOSE);
  EXPECT_TRUE(::IsWindow(mainFrame->m_hWnd));
  EXPECT_FALSE(Preview().shown);
  EXPECT_NE(mainFrame->MDIGetActive(), nullptr);

  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_TRUE(modals.empty());
  Click(AFX_ID_PREVIEW_PRINT);
  EXPECT_FALSE(Preview().shown);
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kPrint);
}

// As at the end of a program whose start-up failed: the main frame goes with its children while
// the preview still shows.
TEST_F(PreviewTest, TheMainFrameCanBeDestroyedDuringAPreview) {
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_TRUE(Preview().shown);
  mainFrame->DestroyWindow();
  testing_support::DrainEvents();
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  mainFrame = nullptr;
}

TEST_F(PreviewTest, APreviewEndsWithTheViewItShows) {
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_TRUE(Preview().shown);
  mainFrame->MDIGetActive()->DestroyWindow();
  testing_support::DrainEvents();
  EXPECT_EQ(mainFrame->GetPrintPreview(), nullptr);
  const platform::PrintPreviewState state = Preview();
  EXPECT_FALSE(state.shown);
  EXPECT_TRUE(state.menuBarShown);
}

}  // namespace
}  // namespace frames_test
