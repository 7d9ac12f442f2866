/*
 * Sends the print and preview commands to a view and checks what comes out: the pages, the dialogs
 * asked for and the title of the finished PDF. Each test first installs a fake printer that writes
 * into a temporary folder, then sets a handler that answers the print dialog. The handler and the
 * page observer are set through free functions, not on the view, so every round clears them again
 * before it checks its results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/afx/dialogs/modal_seam_testing.h"
#include "platform/afx/frames/frame_testing.h"
#include "support/pdf_pages.h"
#include "support/temp_dir.h"
#include "support/test_backend.h"
#include "view_fixture.h"

namespace view_test {
namespace {

// A printer is installed while it lives, printing into a file of the folder.
class InstalledPrinter {
 public:
  explicit InstalledPrinter(const TempDir& dir) {
    testing_support::SetInstalledPrinters(
        std::vector<testing_support::FakePrinter>{{"Default", dir.File("default.pdf").c_str()}});
  }
  ~InstalledPrinter() { testing_support::SetInstalledPrinters(std::nullopt); }
  // A copy's destructor would take the printer away while the original still counted on it.
  InstalledPrinter(const InstalledPrinter&) = delete;
  InstalledPrinter& operator=(const InstalledPrinter&) = delete;
};

using Kind = platform::ModalRequest::Kind;

// The scene reaches only the screen: printing a document of either kind gives one page, blank.
TEST_F(ViewTest, PrintingGivesOneBlankPage) {
  const struct Row {
    const char* title;
    UINT command;
    // The dialogs expected, in order; a preview must come up without asking for one.
    std::vector<Kind> asks;
  } rows[] = {
      {"Sort1", ID_FILE_PRINT, {Kind::kPrint}},
      {"Life1", ID_FILE_PRINT, {Kind::kPrint}},
      {"Life1", ID_FILE_PRINT_PREVIEW, {}},
  };
  // Declared before the printer, so the printer is withdrawn before the folder goes.
  TempDir dir;
  const InstalledPrinter printer(dir);
  for (const Row& row : rows) {
    ViewHarness h(row.title);
    h.InitialUpdate();
    std::vector<Kind> asked;
    platform::SetModalHandlerForTesting([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
      asked.push_back(request.kind);
      answer.result = IDOK;
      answer.path = dir.File("printed.pdf").c_str();
      return true;
    });
    int pages = 0;
    bool blank = true;
    platform::SetPrintedPageObserverForTesting([&](int, const platform::Bitmap& page) {
      ++pages;
      // The check for pixels is needed because all_of is true of an empty range, so a page with no
      // bitmap would pass as blank.
      blank = blank && !page.pixels.empty() &&
              std::all_of(page.pixels.begin(), page.pixels.end(), [](std::uint32_t p) { return p == 0x00FFFFFF; });
    });
    h.View().SendMessage(WM_COMMAND, row.command, 0);
    // Both callbacks hold references to this round's locals, so they must be gone before the round
    // ends.
    platform::SetPrintedPageObserverForTesting(nullptr);
    platform::SetModalHandlerForTesting(nullptr);

    EXPECT_EQ(pages, 1) << row.title << " " << row.command;
    EXPECT_TRUE(blank) << row.title << " " << row.command;
    EXPECT_EQ(asked, row.asks) << row.title << " " << row.command;
  }
}

// A print job is named after its document, which is the name print queues and files show.
TEST_F(ViewTest, APrintJobIsNamedAfterItsDocument) {
  TempDir dir;
  const InstalledPrinter printer(dir);
  // The last title has an extension, which must survive: the job is expected as glider.lif, not
  // glider.
  for (const char* title : {"Sort1", "Life12", "glider.lif"}) {
    ViewHarness h(title);
    h.InitialUpdate();
    const std::string path = dir.File(std::string(title) + ".pdf");
    platform::SetModalHandlerForTesting([&](const platform::ModalRequest&, platform::ModalAnswer& answer) {
      answer.result = IDOK;
      answer.path = path.c_str();
      return true;
    });
    h.View().SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    platform::SetModalHandlerForTesting(nullptr);
    EXPECT_EQ(PdfPages(path), 1) << title;
    EXPECT_EQ(PdfTitle(path), title);
  }
}

}  // namespace
}  // namespace view_test
