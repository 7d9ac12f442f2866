// The scene of a view follows its document's title, whichever road made the document.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "file_bytes.h"

namespace app_test {
namespace {

// Compares the mode of a view with the title and type of its document for documents made by
// command, opened from a file, and saved under another name. The view's mode is settled when the
// document is made or opened; a later change of title leaves it alone until the file is opened
// again.
TEST_F(AppTest, NewDocumentsShowTheSceneOfTheirType) {
  ASSERT_TRUE(Start());
  for (int i = 0; i < 3; ++i) Command(ID_OPEN_SORT);
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_LIFE);
  Command(ID_OPEN_LIFE);
  for (CKestruneDoc* doc : Documents()) {
    ASSERT_NE(ViewOf(doc), nullptr);
    EXPECT_EQ(ViewOf(doc)->m_nMode, TypeOf(doc) == "Sort" ? MODE_BUBBLE : MODE_LIFE) << doc->GetTitle().str();
  }
  // The numbers run separately for each type, so the first Life document is Life1 although three
  // Sort documents came before it.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Sort1", "Sort2", "Sort3", "Life1", "Life2", "Life3"}));
}

// An opened file's scene comes from its name, not from its type or its extension.
TEST_F(AppTest, OpenedFilesShowTheSceneTheirNameGives) {
  ASSERT_TRUE(Start());
  // The rows set name against type: sort1.sor is of type Sort but shows Life, as the capital S
  // counts, while Sorted.lif is of type Life but shows the bubble scene.
  const struct Row {
    const char* name;
    const char* type;
    int mode;
  } rows[] = {
      {"bars.sor", "Sort", MODE_LIFE},   {"sort1.sor", "Sort", MODE_LIFE}, {"Sorted.lif", "Life", MODE_BUBBLE},
      {"Sort.lif", "Life", MODE_BUBBLE}, {"Sort", "Sort", MODE_BUBBLE},
  };
  for (const Row& row : rows) {
    WriteBytes(m_files.File(row.name), FileBytes(SampleFields()));
    CKestruneDoc* doc = Open(m_files.File(row.name));
    ASSERT_NE(doc, nullptr) << row.name;
    EXPECT_EQ(doc->GetTitle(), row.name);
    EXPECT_EQ(TypeOf(doc), row.type) << row.name;
    ASSERT_NE(ViewOf(doc), nullptr) << row.name;
    EXPECT_EQ(ViewOf(doc)->m_nMode, row.mode) << row.name;
  }
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AppTest, SaveAsKeepsTheOpenViewsSceneAndTheFileReopensByItsName) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  CKestruneDoc* doc = Documents()[0];
  const std::string path = m_files.File("Sorted.lif");
  // Stands in for the user in the save dialog; a request of another kind fails the test.
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    EXPECT_EQ(request.kind, platform::ModalRequest::Kind::kSaveFile);
    answer.result = IDOK;
    answer.path = path.c_str();
    return true;
  });
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(doc->GetTitle(), "Sorted.lif");
  EXPECT_EQ(ViewOf(doc)->m_nMode, MODE_LIFE);

  // Closed first so that Open reads the file into a new document with a new view, instead of
  // finding this one already open.
  doc->OnCloseDocument();
  CKestruneDoc* reopened = Open(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(ViewOf(reopened)->m_nMode, MODE_BUBBLE);
}

}  // namespace
}  // namespace app_test
