/*
 * Looks up the About dialog's template and the version block by resource id and compares them
 * field by field with values written out here. Each lookup is asserted non-null before it is read,
 * so a missing resource ends its test instead of crashing it. The two tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/afx/resources/resources.h"
#include "platform/afx/resources/resources_testing.h"
#include "res/resource.h"

namespace {

TEST(AboutDialog, FrameAndControlsInTabOrder) {
  const platform::DialogTemplate* dialog = platform::FindDialog(IDD_ABOUTBOX);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, "About Kestrune");
  EXPECT_EQ(dialog->fontName, "MS Sans Serif");
  EXPECT_EQ(dialog->pointSize, 8);
  EXPECT_EQ(dialog->cx, 235);
  EXPECT_EQ(dialog->cy, 63);
  EXPECT_EQ(dialog->style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  // Rows are matched to controls by index, since four of the five share IDC_STATIC and cannot be
  // told apart by id.
  const struct {
    const char* className;
    int id;
    int x, y, cx, cy;
    DWORD style;
  } expected[] = {
      {"Static", IDC_STATIC, 11, 17, 20, 20, SS_ICON},
      {"Static", IDC_STATIC, 40, 10, 119, 8, SS_NOPREFIX | WS_GROUP},
      {"Static", IDC_STATIC, 40, 25, 119, 8, WS_GROUP},
      {"Button", int(IDOK), 178, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
      {"Static", IDC_STATIC, 40, 39, 119, 8, WS_GROUP},
  };
  // Must end the test on a mismatch: the loop indexes the template's items by the size of
  // `expected`.
  ASSERT_EQ(dialog->items.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const platform::DialogItemTemplate& item = dialog->items[i];
    EXPECT_EQ(item.className, expected[i].className);
    EXPECT_EQ(item.id, expected[i].id);
    EXPECT_EQ(item.x, expected[i].x);
    EXPECT_EQ(item.y, expected[i].y);
    EXPECT_EQ(item.cx, expected[i].cx);
    EXPECT_EQ(item.cy, expected[i].cy);
    // The rows leave out the two bits shared by all controls; the match is exact, so an extra
    // style bit fails too.
    EXPECT_EQ(item.style, WS_CHILD | WS_VISIBLE | expected[i].style);
  }
  EXPECT_EQ(dialog->items[0].iconId, IDR_LIFETYPE);
  EXPECT_EQ(dialog->items[1].text, "Kestrune Version 1.0");
  EXPECT_FALSE(dialog->items[2].text.empty());
  EXPECT_EQ(dialog->items[3].text, "OK");
  EXPECT_EQ(dialog->items[4].text, "");
}

TEST(VersionBlock, NumbersTranslationAndStrings) {
  const platform::VersionInfo* info = platform::FindVersionInfo(VS_VERSION_INFO);
  ASSERT_NE(info, nullptr);
  // The strings below repeat this version as "1, 0, 0, 1" under two names, so a new version means
  // changing both places.
  const std::array<WORD, 4> version = {1, 0, 0, 1};
  EXPECT_EQ(info->fileVersion, version);
  EXPECT_EQ(info->productVersion, version);
  EXPECT_EQ(info->fileType, VFT_APP);
  EXPECT_EQ(info->language, 0x0409);
  EXPECT_EQ(info->codePage, 0x04B0);
  const struct {
    const char* name;
    const char* value;
  } strings[] = {
      {"FileDescription", "Kestrune  Application"}, {"InternalName", "Kestrune"},  {"OriginalFilename", "Kestrune.EXE"},
      {"ProductName", "Kestrune Application"},      {"FileVersion", "1, 0, 0, 1"}, {"ProductVersion", "1, 0, 0, 1"},
  };
  for (const auto& s : strings) {
    const std::string* value = info->Value(s.name);
    ASSERT_NE(value, nullptr) << s.name;
    EXPECT_EQ(*value, s.value);
  }
}

}  // namespace
