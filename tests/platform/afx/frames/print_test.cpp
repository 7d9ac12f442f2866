// Printing and print preview from a view's command handlers: the dialog through the modal seam,
// the order of the printing overrides, and the pages that come out (as images and as a PDF file).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frames_fixture.h"
#include "platform/afx/print/print_setup.h"
#include "platform/afx/print/print_testing.h"
#include "platform/gdi/dc.h"
#include "support/pdf_pages.h"
#include "support/temp_dir.h"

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
  static std::string s_calls;  // B begin, the page number of each OnPrepareDC, E end; P preview

 protected:
  void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override { s_calls += pInfo->m_bPreview ? "PB" : "B"; }
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
    if (pInfo) s_calls += std::to_string(pInfo->m_nCurPage);
    CView::OnPrepareDC(pDC, pInfo);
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
std::string PrintView::s_calls;

bool Blank(const platform::Bitmap& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p == 0x00FFFFFF; });
}

class PrintTest : public FramesTest {
 protected:
  void SetUp() override {
    FramesTest::SetUp();
    PrintView::s_bInk = false;
    PrintView::s_calls.clear();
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
    platform::SetInstalledPrintersForTesting(std::nullopt);
    if (CMDIChildWnd* child = mainFrame->MDIGetActive()) child->DestroyWindow();
    FramesTest::TearDown();
  }
  // Answers the print dialog with OK and a file to print to.
  void PrintTo(const std::string& path) {
    answer = [path](const platform::ModalRequest& request, platform::ModalAnswer& reply) {
      reply.result = IDOK;
      if (request.kind != platform::ModalRequest::Kind::kPrintPreview) reply.path = path.c_str();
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

TEST_F(PrintTest, PrintPreviewShowsTheSamePagesAndWritesNothing) {
  PrintTo(dir.File("never.pdf"));
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kPrintPreview);
  EXPECT_EQ(PrintView::s_calls, "PB12E");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Blank(pages[0]));
  EXPECT_FALSE(std::filesystem::exists(dir.File("never.pdf")));
}

TEST_F(PrintTest, TheRealPreviewDrawsThePagesWhenItIsShown) {
  platform::SetModalHandlerForTesting([](const platform::ModalRequest&, platform::ModalAnswer&) { return false; });
  QTimer::singleShot(0, [] {
    if (QWidget* preview = QApplication::activeModalWidget()) preview->close();
  });
  mainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  ASSERT_FALSE(pageNumbers.empty());
  EXPECT_EQ(pageNumbers.front(), 1);
  EXPECT_TRUE(Blank(pages.front()));
}

}  // namespace
}  // namespace frames_test
