// Opening and saving documents through real files, and what the user sees when that fails.
#include <filesystem>

#include "docmgr_fixture.h"
#include "platform/afx/frames/frame_testing.h"
#include "platform/win32/window_testing.h"

namespace docmgr_test {
namespace {

// The file of a document holding 1, -7 and 1000.
const std::vector<unsigned char> kFile = {1, 0, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF, 0xE8, 0x03, 0, 0};

class OpenSave : public DocManagerTest {
 protected:
  // Goes through the application, which picks the template itself. The cast holds because both of
  // the fixture's templates make CDmDoc, and a failed open stays null through it.
  CDmDoc* Open(const std::string& path) { return static_cast<CDmDoc*>(app.OpenDocumentFile(path.c_str())); }
  void ExpectOneExclamationBox(const std::string& text) {
    // A failing ASSERT ends only this helper, not the calling test, but it keeps boxes[0] from
    // being read when there is no box. Exactly one box is allowed, so a caller that loops has to
    // clear boxes before each round.
    ASSERT_EQ(BoxTexts(), (std::vector<std::string>{text}));
    EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[0].caption, "Kestrune");
  }
};

TEST_F(OpenSave, ASavedDocumentOpensAgainWithTheSameContents) {
  auto* doc = static_cast<CDmDoc*>(lifeTemplate->OpenDocumentFile(nullptr));
  doc->m_values[0] = 1;
  doc->m_values[1] = -7;
  doc->m_values[2] = 1000;
  const std::string path = dir.File("board.lif");
  ASSERT_TRUE(doc->DoSave(path.c_str()));
  // Three little-endian 32-bit values without header or padding: 1 is 01 00 00 00, -7 is F9 FF FF
  // FF, and 1000 (0x3E8) is E8 03 00 00.
  EXPECT_EQ(ReadBytes(path), kFile);
  EXPECT_EQ(doc->GetTitle(), "board.lif");
  EXPECT_EQ(doc->GetPathName(), path);
  // The document has to be closed before the file is opened again; otherwise the open would merely
  // activate it and nothing would be read back.
  doc->OnCloseDocument();

  CDmDoc* reopened = Open(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(std::vector<LONG>(reopened->m_values, reopened->m_values + 3), (std::vector<LONG>{1, -7, 1000}));
  EXPECT_EQ(reopened->GetTitle(), "board.lif");
  EXPECT_EQ(reopened->GetPathName(), path);
  EXPECT_FALSE(reopened->IsModified());
  EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(reopened));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenSave, TheExtensionChoosesTheTemplateAndAnyOtherFileGoesToTheFirst) {
  struct Case {
    const char* name;
    CDocTemplate* expected;
  } cases[] = {
      {"a.lif", lifeTemplate}, {"b.sor", sortTemplate}, {"c.LIF", lifeTemplate},
      {"d.txt", sortTemplate}, {"lif", sortTemplate},
  };
  // "c.LIF" shows that the extension is matched without regard to case. "d.txt" fits neither
  // template, and "lif" has no dot and so no extension; both go to Sort, the first one registered.
  for (const Case& c : cases) {
    CDmDoc* doc = Open(MakeFile(c.name, kFile));
    ASSERT_NE(doc, nullptr) << c.name;
    EXPECT_EQ(doc->GetDocTemplate(), c.expected) << c.name;
    EXPECT_EQ(doc->GetTitle(), c.name);
  }
}

TEST_F(OpenSave, AFileAlreadyOpenIsActivatedNotReadAgain) {
  const std::string first = MakeFile("first.lif", kFile);
  CDmDoc* doc = Open(first);
  CDmDoc* other = Open(MakeFile("second.lif", kFile));
  ASSERT_EQ(mainFrame->MDIGetActive(), FrameOf(other));
  const std::string sameFileOtherSpelling = dir.File("sub/../first.lif");
  // The other spelling leads through "sub", so that folder has to exist for the path to resolve to
  // first.lif.
  std::filesystem::create_directory(dir.File("sub"));
  EXPECT_EQ(Open(sameFileOtherSpelling), doc);
  // One load each for first.lif and second.lif; the third open adds neither a load nor a document.
  EXPECT_EQ(CDmDoc::s_nLoads, 2);
  EXPECT_EQ(CDmDoc::s_nLive, 2);
  EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(doc));
}

TEST_F(OpenSave, AnEmptyFileOpensAsAFreshDocument) {
  CDmDoc* doc = Open(MakeFile("empty.sor", {}));
  ASSERT_NE(doc, nullptr);
  // Serialize is not run for a file of zero bytes, so the values are still those a fresh document
  // starts with, while the title and template come from the file's name.
  EXPECT_EQ(std::vector<LONG>(doc->m_values, doc->m_values + 3), (std::vector<LONG>{7, 8, 9}));
  EXPECT_EQ(doc->GetTitle(), "empty.sor");
  EXPECT_EQ(CDmDoc::s_nLoads, 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenSave, ALongerFileIsReadAsFarAsTheDocumentReads) {
  std::vector<unsigned char> longer = kFile;
  // The 12 bytes of the document are followed by 88 filler bytes. Serialize stops after three
  // values, and what is left over is not an error.
  longer.resize(100, 0xAB);
  CDmDoc* doc = Open(MakeFile("long.lif", longer));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->m_values[2], 1000);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenSave, AShortFileIsAnUnexpectedFormatAndLeavesNoDocumentOrWindow) {
  // Counted before the open, so that a child frame or view left behind by the failure would show
  // as a difference.
  const int windows = platform::LiveWindowCountForTesting();
  // 11 bytes: the first two values are whole and the third lacks its last byte, so loading fails
  // partway, after the document has already been created.
  std::vector<unsigned char> shortFile(kFile.begin(), kFile.end() - 1);
  EXPECT_EQ(Open(MakeFile("short.lif", shortFile)), nullptr);
  ExpectOneExclamationBox("Unexpected file format.");
  EXPECT_EQ(CDmDoc::s_nLive, 0);
  EXPECT_TRUE(Docs(lifeTemplate).empty());
  EXPECT_EQ(platform::LiveWindowCountForTesting(), windows);
  EXPECT_EQ(mainFrame->MDIGetActive(), nullptr);
  // A failed open makes no title number go.
  EXPECT_EQ(lifeTemplate->OpenDocumentFile(nullptr)->GetTitle(), "Life1");
}

TEST_F(OpenSave, AFileThatCannotBeReadShowsTheFileErrorWithItsName) {
  // A folder with a document's name exists but cannot be opened as a file. That gives the "denied"
  // text whatever rights the user running the tests has.
  std::filesystem::create_directory(dir.File("folder.lif"));
  struct Case {
    std::string path;
    std::string text;
  } cases[] = {
      {dir.File("missing.lif"), dir.File("missing.lif") + " was not found."},
      {dir.File("folder.lif"), "Access to " + dir.File("folder.lif") + " was denied."},
  };
  for (const Case& c : cases) {
    boxes.clear();
    EXPECT_EQ(Open(c.path), nullptr);
    ExpectOneExclamationBox(c.text);
    EXPECT_EQ(CDmDoc::s_nLive, 0);
  }
}

TEST_F(OpenSave, AFileThatCannotBeWrittenShowsTheFileErrorAndTheDocumentStays) {
  std::filesystem::create_directory(dir.File("taken.lif"));
  CDocument* doc = lifeTemplate->OpenDocumentFile(nullptr);
  EXPECT_FALSE(doc->DoSave(dir.File("taken.lif").c_str()));
  ExpectOneExclamationBox("Access to " + dir.File("taken.lif") + " was denied.");
  // The new name is taken over only by a save that succeeds: after the failure the document still
  // has its numbered title and no path.
  EXPECT_EQ(doc->GetTitle(), "Life1");
  EXPECT_EQ(doc->GetPathName(), "");
  EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(doc));
}

TEST_F(OpenSave, AFailedSaveLeavesThePreviousFileAsItWas) {
  const std::string path = MakeFile("kept.lif", kFile);
  CDmDoc* doc = Open(path);
  // The file holds 1 here, so a failed save that reached it would show up in the comparison with
  // kFile.
  doc->m_values[0] = 42;
  struct Case {
    CDmDoc::StoreFault fault;
    std::string text;
  } cases[] = {
      {CDmDoc::StoreFault::kDiskFull, "Disk full while accessing " + path + "."},
      {CDmDoc::StoreFault::kOther, "Failed to save document."},
  };
  for (const Case& c : cases) {
    boxes.clear();
    // The fault strikes after the first value, when the store has already begun. The setting is
    // static and shared by all documents, so it lasts until it is reset below.
    CDmDoc::s_storeFault = c.fault;
    mainFrame->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
    ExpectOneExclamationBox(c.text);
    EXPECT_EQ(ReadBytes(path), kFile);
    // The folder must hold nothing but the old file: a failed save may not leave a partly written
    // one beside it.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"kept.lif"}));
  }
  CDmDoc::s_storeFault = CDmDoc::StoreFault::kNone;
  boxes.clear();
  ASSERT_TRUE(mainFrame->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ReadBytes(path)[0], 42);
  EXPECT_TRUE(modals.empty());  // Save of a document with a file asks for no name
}

TEST_F(OpenSave, SaveAsProposesTheTitleWithTheTemplatesExtension) {
  CDocument* doc = lifeTemplate->OpenDocumentFile(nullptr);
  // Chosen without an extension on purpose of the check below: the template's ".lif" is appended,
  // and path, title and caption all use the completed name.
  const std::string chosen = dir.File("chosen");
  answer = [&chosen](const platform::ModalRequest&, platform::ModalAnswer& reply) {
    reply.result = IDOK;
    reply.path = chosen.c_str();
  };
  ASSERT_TRUE(mainFrame->OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr));
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kSaveFile);
  EXPECT_EQ(modals[0].title, "Save As");
  EXPECT_EQ(modals[0].fileName, "Life1.lif");
  EXPECT_EQ(modals[0].entries, (std::vector<CString>{"Life Files (*.lif)", "All Files (*.*)"}));
  EXPECT_EQ(doc->GetPathName(), chosen + ".lif");
  EXPECT_EQ(doc->GetTitle(), "chosen.lif");
  EXPECT_EQ(platform::CaptionForTesting(FrameOf(doc)), "chosen.lif");
  EXPECT_EQ(ReadBytes(chosen + ".lif").size(), 12u);
}

TEST_F(OpenSave, SaveOfANewDocumentAsksForANameAndCancelSavesNothing) {
  CDocument* doc = sortTemplate->OpenDocumentFile(nullptr);
  // No answer is set, so the dialog is cancelled. The command still counts as handled, although
  // the document keeps its empty path and no file appears.
  EXPECT_TRUE(mainFrame->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].fileName, "Sort1.sor");
  EXPECT_EQ(doc->GetPathName(), "");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
}

TEST_F(OpenSave, FileOpenOffersTheTemplatesFiltersInOrderThenAllFiles) {
  const std::string path = MakeFile("picked.lif", kFile);
  answer = [&path](const platform::ModalRequest&, platform::ModalAnswer& reply) {
    reply.result = IDOK;
    reply.path = path.c_str();
  };
  app.OnFileOpen();
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kOpenFile);
  EXPECT_EQ(modals[0].title, "Open");
  EXPECT_EQ(modals[0].entries, (std::vector<CString>{"Sort Files (*.sor)", "Life Files (*.lif)", "All Files (*.*)"}));
  // The Sort filter is preselected, yet the picked file opens as a Life document: its extension
  // decides, not the filter.
  EXPECT_EQ(modals[0].selected, 0);
  ASSERT_EQ(Docs(lifeTemplate).size(), 1u);
  EXPECT_EQ(Docs(lifeTemplate)[0]->GetTitle(), "picked.lif");
}

}  // namespace
}  // namespace docmgr_test
