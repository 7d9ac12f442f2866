// A template's document string and how files are matched to it.
#include "docmgr_fixture.h"

namespace docmgr_test {
namespace {

// An empty field is reported as false, yet the output must still be overwritten, which the "stale"
// text checks. "\nName" has only fields 0 and 1, so asking for the extension runs past its end and
// also gives false and an empty string.
TEST(DocString, TheSevenFieldsAreReadByIndex) {
  DmTemplate life(128, kLifeStrings);
  struct Case {
    CDocTemplate::DocStringIndex index;
    const char* text;
  } cases[] = {
      {CDocTemplate::windowTitle, ""},
      {CDocTemplate::docName, "Life"},
      {CDocTemplate::fileNewName, "Life"},
      {CDocTemplate::filterName, "Life Files (*.lif)"},
      {CDocTemplate::filterExt, ".lif"},
      {CDocTemplate::regFileTypeId, "Lifes.Document"},
      {CDocTemplate::regFileTypeName, "Lifes Document"},
  };
  for (const Case& c : cases) {
    CString text = "stale";
    EXPECT_EQ(life.GetDocString(text, c.index), *c.text != '\0') << c.index;
    EXPECT_EQ(text, c.text) << c.index;
  }
  DmTemplate shortString(130, "\nName");
  CString text;
  EXPECT_FALSE(shortString.GetDocString(text, CDocTemplate::filterExt));
  EXPECT_EQ(text, "");
}

// Any other extension is still accepted, but as foreign. "/d/.lif" is a name without an extension,
// and in "/d.lif/a" the dot belongs to the folder.
TEST(DocString, FilesMatchByExtensionInAnyCase) {
  DmTemplate life(128, kLifeStrings);
  struct Case {
    const char* path;
    CDocTemplate::Confidence match;
  } cases[] = {
      {"/d/a.lif", CDocTemplate::yesAttemptNative},  {"/d/a.LiF", CDocTemplate::yesAttemptNative},
      {"/d/a.sor", CDocTemplate::yesAttemptForeign}, {"/d/.lif", CDocTemplate::yesAttemptForeign},
      {"/d.lif/a", CDocTemplate::yesAttemptForeign},
  };
  for (const Case& c : cases) {
    // A junk pointer that must not be dereferenced; it shows that MatchDocType itself sets null
    // when no open document matches.
    CDocument* match = reinterpret_cast<CDocument*>(1);
    EXPECT_EQ(life.MatchDocType(c.path, match), c.match) << c.path;
    EXPECT_EQ(match, nullptr);
  }
}

}  // namespace
}  // namespace docmgr_test
