/*
 * Checks the resource store through AfxLoadString into a CString, and the formatting and splitting
 * of text. An unknown id has to leave the output empty, and a second registration under the same
 * id has to win over the first.
 */
#include <gtest/gtest.h>

#include "platform/afx/resources/resources.h"

namespace {

// Ids far from any the program uses.
constexpr UINT kTestString = 0x7A00;
constexpr UINT kMissing = 0x7A01;

TEST(ResourceStore, MissingIdsFindNothing) {
  EXPECT_EQ(platform::FindString(kMissing), nullptr);
  EXPECT_EQ(platform::FindMenu(kMissing), nullptr);
  EXPECT_EQ(platform::FindToolBar(kMissing), nullptr);
  EXPECT_TRUE(platform::FindPicture(platform::PictureKind::Cursor, kMissing).empty());
  // Starts filled so that the check for empty text shows the failed load cleared it.
  CString text("left over");
  EXPECT_FALSE(AfxLoadString(kMissing, text));
  EXPECT_TRUE(text.IsEmpty());
  AfxFormatString1(text, kMissing, "x");
  EXPECT_TRUE(text.IsEmpty());
}

TEST(ResourceStore, ReregisteringReplaces) {
  platform::RegisterString(kTestString, "first text");
  platform::RegisterString(kTestString, "Hello %1, and %1 again");
  CString text;
  EXPECT_TRUE(AfxLoadString(kTestString, text));
  // Loading leaves the %1 marks alone; AfxFormatString1 below fills in both of them.
  EXPECT_EQ(text.str(), "Hello %1, and %1 again");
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
      {"a\n\nc", 0, TRUE, "a"}, {"a\n\nc", 1, TRUE, ""}, {"a\n\nc", 2, TRUE, "c"}, {"a\n\nc", 3, FALSE, ""},
      {"", 0, TRUE, ""},        {"a\n", 1, TRUE, ""},    {"a", -1, FALSE, ""},
  };
  for (const auto& c : cases) {
    // The "x" must be gone even when no field is found, as for index -1.
    CString field("x");
    EXPECT_EQ(AfxExtractSubString(field, c.full, c.index), c.found) << c.full << " " << c.index;
    EXPECT_EQ(field.str(), c.field);
  }
}

}  // namespace
