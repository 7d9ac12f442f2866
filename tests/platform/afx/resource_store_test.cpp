/*
 * Checks what the string, menu, toolbar and picture lookups give for an unknown id, how a loaded
 * string is cut to a char buffer, and how text is split at newlines. Outputs start with old
 * content, so a call that fails without clearing them is noticed.
 */
#include <gtest/gtest.h>

#include "platform/afx/resources.h"

namespace {

// Ids far from any the program uses.
constexpr UINT kTestString = 0x7A00;
// Must stay unregistered, or the lookups below would find something.
constexpr UINT kMissing = 0x7A01;

TEST(ResourceStore, MissingIdsFindNothing) {
  EXPECT_EQ(platform::FindString(kMissing), nullptr);
  EXPECT_EQ(platform::FindMenu(kMissing), nullptr);
  EXPECT_EQ(platform::FindToolBar(kMissing), nullptr);
  EXPECT_TRUE(platform::FindPicture(platform::PictureKind::Cursor, kMissing).empty());
  CString text("left over");
  EXPECT_FALSE(text.LoadString(kMissing));
  EXPECT_TRUE(text.IsEmpty());
  char buffer[4] = "abc";
  EXPECT_EQ(AfxLoadString(kMissing, buffer, sizeof buffer), 0);
  EXPECT_EQ(buffer[0], '\0');
}

TEST(ResourceStore, LoadStringCutsToTheBufferAndReregisteringReplaces) {
  platform::RegisterString(kTestString, "first text");
  platform::RegisterString(kTestString, "Hello %1, and %1 again");
  char buffer[6];
  // Six bytes hold five characters and the terminator, so the text is cut after "Hello" and the
  // result does not count the terminator.
  EXPECT_EQ(AfxLoadString(kTestString, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "Hello");
  CString formatted;
  AfxFormatString1(formatted, kTestString, "x");
  EXPECT_EQ(formatted.str(), "Hello x, and x again");
}

TEST(AfxExtractSubString, FieldsIncludingEmptyOnes) {
  const struct {
    const char* full;
    int index;
    BOOL found;
    const char* field;
  } cases[] = {
      {"a\n\nc", 0, TRUE, "a"}, {"a\n\nc", 1, TRUE, ""},  {"a\n\nc", 2, TRUE, "c"},
      {"a\n\nc", 3, FALSE, ""}, {"", 0, TRUE, ""},        {"a\n", 1, TRUE, ""},
      {"a", -1, FALSE, ""},
  };
  // "a\n\nc" has three fields, the middle one empty but found; index 3 is past the end.
  for (const auto& c : cases) {
    CString field("x");
    EXPECT_EQ(AfxExtractSubString(field, c.full, c.index), c.found) << c.full << " " << c.index;
    EXPECT_EQ(field.str(), c.field);
  }
}

}  // namespace
