/*
 * Checks the program's string table through two routes: AfxLoadString, which fills a CString, and
 * platform::FindString, which yields a pointer that is null for an absent id. The tests compare
 * whole texts first, then presence by raw number, then the newline-separated fields that
 * AfxExtractSubString cuts out by zero-based index, and last the file error patterns that
 * AfxFormatString1 fills in. The expected texts are literals, so rewording a covered string means
 * changing it here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/core/exception.h"
#include "platform/afx/resources/resources.h"
#include "res/resource.h"

namespace {

struct StringCase {
  UINT id;
  const char* text;
};

// Entries whose spaces or length are easy to get wrong, and one of each kind of table.
const StringCase kTrickyStrings[] = {
    {ID_OPEN_LIFE, "Open Conway's Game of Life \nOpen Conway's Game of Life"},
    {ID_OPEN_SORT, "Open Sorting \nOpen Sorting"},
    {ID_SHOW_GRID, "Show/Hide Grid\n Show/Hide Grid"},
    {ID_CLEAR_ALL, "Clear all cells\n clear all cells"},
    {ID_STOP, "Stop Calculation\nStop Calculation"},
    {ID_FILE_OPEN,
     "Open an existing document with suffix *.sor(Sort)  or *.lif(Conway's Game of Life)\nOpen an existing "
     "document with suffix *.sor(Sort)  or *.lif(Conway's Game of Life)"},
    {ID_FILE_SAVE,
     "Save the active document(Save information of color,speed,values of array to file with suffix *.sor (Sort) "
     "*.lif(Conway's Game of Life) \nSave"},
    {AFX_IDS_APP_TITLE, "Kestrune"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_FILE_MRU_FILE1, "Open this document"},
    {ID_FILE_MRU_FILE16, "Open this document"},
    {AFX_ID_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview"},
    {AFX_IDS_SCCLOSE, "Close the active window and prompts to save the documents"},
    {AFX_IDS_MDICHILD, "Activate this window"},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDS_NEWTYPE_CAPTION, "New"},
};

TEST(StringTable, HoldsTheExactTexts) {
  for (const StringCase& c : kTrickyStrings) {
    SCOPED_TRACE(c.id);
    CString text;
    // An id that fails to load ends the whole test here, leaving the later entries unchecked; a
    // wrong text is only recorded and the loop goes on.
    ASSERT_TRUE(AfxLoadString(c.id, text));
    EXPECT_EQ(text.str(), c.text);
  }
}

// The ids by number, so that a misnumbered name shows up as a missing text.
TEST(StringTable, EveryNumberedEntryIsPresent) {
  std::vector<UINT> ids = {128,   129,   57344, 57345, 32771, 32772, 32773, 32774, 32776, 32777, 32779, 32780, 32781,
                           32783, 57600, 57601, 57602, 57603, 57604, 57606, 57607, 57609, 57634, 57635, 57637, 57643,
                           57648, 57649, 57650, 57651, 57664, 57665, 57680, 57681, 59137, 59138, 59139, 59392, 59393,
                           61184, 61185, 61186, 61187, 61188, 61189, 61190, 61202, 61203, 61215, 61445};
  // Both ends count, so this adds sixteen consecutive ids.
  for (UINT id = 57616; id <= 57631; ++id) ids.push_back(id);
  for (UINT id : ids) EXPECT_NE(platform::FindString(id), nullptr) << id;
  EXPECT_EQ(*platform::FindString(61202), "Restore the window to normal size");
}

TEST(StringTable, DocumentStringsHaveSevenFields) {
  const struct {
    UINT id;
    const char* fields[7];
  } cases[] = {
      {IDR_LIFETYPE, {"", "Life", "Life", "Life Files (*.lif)", ".lif", "Lifes.Document", "Lifes Document"}},
      {IDR_SORTTYPE, {"", "Sort", "Sort", "Sort Files (*.sor)", ".sor", "Sorts.Document", "Sorts Document"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CString full, field;
    ASSERT_TRUE(AfxLoadString(c.id, full));
    for (int i = 0; i < 7; ++i) {
      // An empty field still counts as present: field 0 of both strings is "", yet the call must
      // return true for it, while field 3 of the Life string gives "Life Files (*.lif)".
      EXPECT_TRUE(AfxExtractSubString(field, full, i));
      EXPECT_EQ(field.str(), c.fields[i]) << "field " << i;
    }
    // Index 7 is one past the last field, so its refusal pins the count at seven.
    EXPECT_FALSE(AfxExtractSubString(field, full, 7));
  }
}

TEST(StringTable, PromptAndTooltipSplitAtTheNewline) {
  CString full, prompt, tip;
  ASSERT_TRUE(AfxLoadString(ID_SHOW_GRID, full));
  AfxExtractSubString(prompt, full, 0);
  AfxExtractSubString(tip, full, 1);
  EXPECT_EQ(prompt.str(), "Show/Hide Grid");
  // The space after the newline belongs to field 1 and must survive, as the split does not trim.
  EXPECT_EQ(tip.str(), " Show/Hide Grid");
}

TEST(StringTable, EveryFileErrorCauseNamesTheFile) {
  CString text;
  // A message id is the base id plus the exception's cause, so the order of the causes and of the
  // table entries must stay in step.
  AfxFormatString1(text, AFX_IDP_FILE_NONE + CFileException::accessDenied, "/tmp/a.lif");
  EXPECT_EQ(text.str(), "Access to /tmp/a.lif was denied.");
  AfxFormatString1(text, AFX_IDP_FILE_NONE + CFileException::diskFull, "b.sor");
  EXPECT_EQ(text.str(), "Disk full while accessing b.sor.");
  for (UINT id = AFX_IDP_FILE_NONE + CFileException::genericException;
       id <= AFX_IDP_FILE_NONE + CFileException::endOfFile; ++id) {
    SCOPED_TRACE(id);
    const std::string* pattern = platform::FindString(id);
    ASSERT_NE(pattern, nullptr);
    EXPECT_NE(pattern->find("%1"), std::string::npos);
  }
  // The base id itself has no text, which is why the loop above starts at genericException.
  EXPECT_EQ(platform::FindString(AFX_IDP_FILE_NONE), nullptr);
}

}  // namespace
