#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/afx/dialogs/modal_seam_testing.h"
#include "platform/afx/frames/frame_testing.h"
#include "support/temp_dir.h"
#include "view_fixture.h"

namespace view_test {
namespace {

using Kind = platform::ModalRequest::Kind;

// The scene reaches only the screen: printing a document of either kind gives one page, blank.
TEST_F(ViewTest, PrintingGivesOneBlankPage) {
  const struct Row {
    const char* title;
    UINT command;
    std::vector<Kind> asks;
  } rows[] = {
      {"Sort1", ID_FILE_PRINT, {Kind::kPrint}},
      {"Life1", ID_FILE_PRINT, {Kind::kPrint}},
      {"Life1", ID_FILE_PRINT_PREVIEW, {}},
  };
  TempDir dir;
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
      blank = blank && !page.pixels.empty() &&
              std::all_of(page.pixels.begin(), page.pixels.end(), [](std::uint32_t p) { return p == 0x00FFFFFF; });
    });
    h.View().SendMessage(WM_COMMAND, row.command, 0);
    platform::SetPrintedPageObserverForTesting(nullptr);
    platform::SetModalHandlerForTesting(nullptr);

    EXPECT_EQ(pages, 1) << row.title << " " << row.command;
    EXPECT_TRUE(blank) << row.title << " " << row.command;
    EXPECT_EQ(asked, row.asks) << row.title << " " << row.command;
  }
}

}  // namespace
}  // namespace view_test
