// The Window menu's list of child frames beyond nine: the active one always listed, and
// "More Windows..." opening the Select Window dialog over every child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames_fixture.h"
#include "platform/afx/resources/framework_strings.h"

namespace frames_test {
namespace {

using WindowListTest = FramesTest;

// The Window popup's entries after its four commands and the separator.
std::vector<std::string> ListedEntries(const std::vector<platform::MenuItemState>& bar, int* checked = nullptr) {
  const platform::MenuItemState* window = Popup(bar, "&Window");
  std::vector<std::string> entries;
  if (!window) return entries;
  for (std::size_t i = 5; i < window->items.size(); ++i) {
    if (window->items[i].checked && checked) *checked = int(entries.size());
    entries.push_back(window->items[i].text.str());
  }
  return entries;
}

TEST_F(WindowListTest, NineEntriesKeepTheActiveOneAndMoreWindowsReachesEveryWindow) {
  struct Case {
    int windows;
    int activate;             // which one (from 0) is made active last
    std::vector<int> listed;  // the windows the entries stand for
    bool more;
  } cases[] = {
      {9, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
      {11, 10, {0, 1, 2, 3, 4, 5, 6, 7, 10}, true},
      {11, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows);
    std::vector<CDocument*> docs(std::size_t(c.windows));
    for (CDocument*& doc : docs) doc = NewDoc(lifeTemplate);
    FrameOf(docs[std::size_t(c.activate)])->MDIActivate();
    std::vector<std::string> expected;
    int expectedChecked = -1;
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
      expected.push_back("&" + std::to_string(i + 1) + " " + Caption(FrameOf(docs[std::size_t(c.listed[i])])).str());
      if (c.listed[i] == c.activate) expectedChecked = int(i);
    }
    if (c.more) expected.push_back("&More Windows...");
    int checked = -1;
    EXPECT_EQ(ListedEntries(Menu(), &checked), expected);
    EXPECT_EQ(checked, expectedChecked);

    // The checked entry is the active window: choosing it keeps that one active.
    mainFrame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + UINT(checked));
    EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(docs[std::size_t(c.activate)]));
    // Any other entry activates its own window.
    mainFrame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + 1);
    EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(docs[1]));
    app.CloseAllDocuments(FALSE);
  }
}

TEST_F(WindowListTest, SelectWindowListsEveryWindowWithTheActiveOneSelectedAndActivatesTheChoice) {
  std::vector<CDocument*> docs(11);
  for (std::size_t i = 0; i < docs.size(); ++i) docs[i] = NewDoc(i % 2 ? sortTemplate : lifeTemplate);
  FrameOf(docs[3])->MDIActivate();
  ASSERT_EQ(ListedEntries(Menu()).back(), "&More Windows...");

  struct Case {
    int result;
    int selected;
    int activeAfter;
  } cases[] = {{IDCANCEL, 9, 3}, {IDOK, 9, 9}, {IDOK, 10, 10}, {IDOK, 0, 0}};
  for (const Case& c : cases) {
    modals.clear();
    answer = [&](const platform::ModalRequest&, platform::ModalAnswer& reply) {
      reply.result = c.result;
      reply.selected = c.selected;
    };
    const CMDIChildWnd* before = mainFrame->MDIGetActive();
    int activeIndex = -1;
    for (std::size_t i = 0; i < docs.size(); ++i)
      if (FrameOf(docs[i]) == before) activeIndex = int(i);
    mainFrame->SendMessage(WM_COMMAND, AFX_IDM_MORE_WINDOWS);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kSelectWindow);
    EXPECT_EQ(modals[0].title, "Select Window");
    ASSERT_EQ(modals[0].entries.size(), 11u);
    for (std::size_t i = 0; i < docs.size(); ++i) EXPECT_EQ(modals[0].entries[i], Caption(FrameOf(docs[i])));
    EXPECT_EQ(modals[0].selected, activeIndex);
    EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(docs[std::size_t(c.activeAfter)])) << c.selected;
  }
  answer = nullptr;
}

}  // namespace
}  // namespace frames_test
