// The recent-file list: its order, its menu texts, its settings, and its commands.
#include <QSettings>

#include "docmgr_fixture.h"
#include "platform/afx/docmgr/recent_file_list.h"
#include "support/test_backend.h"

namespace docmgr_test {
namespace {

// Returns every slot, used or not. The length is the list's capacity, and unused slots come out as
// empty strings, so the expected lists below are padded with "".
std::vector<std::string> Entries(const CRecentFileList& list) {
  std::vector<std::string> entries;
  entries.reserve(std::size_t(list.GetSize()));
  for (int i = 0; i < list.GetSize(); ++i) entries.push_back(list[i].str());
  return entries;
}

TEST(RecentFileList, NewestFirstAReopenedFileMovesUpAndTheOldestDropsOff) {
  CRecentFileList list(1, "Recent File List", "File%d", 3);
  list.Add("/a");
  list.Add("/b");
  list.Add("/c");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/c", "/b", "/a"}));
  // The file is already in the last slot, so it moves to the front and the other two shift down;
  // no second entry appears.
  list.Add("/a");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/a", "/c", "/b"}));
  // All 3 slots are taken, so the new file pushes out "/b", the one used longest ago.
  list.Add("/d");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d", "/a", "/c"}));
  // Removing index 1 takes out "/a"; "/c" moves up to close the gap and the last slot becomes
  // empty.
  list.Remove(1);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d", "/c", ""}));
}

TEST(RecentFileList, DisplayNamesFitThirtyCharacters) {
  struct Case {
    const char* path;
    const char* shown;
  } cases[] = {
      {"/home/ann/board.lif", "/home/ann/board.lif"},
      {"/work/here/board.lif", "board.lif"},  // in the current folder
      {"/work/here/sub/board.lif", "/work/here/sub/board.lif"},
      {"/home/ann/documents/kestrune/boards/glider.lif", "/.../boards/glider.lif"},
      {"/home/ann/documents/kestrune/boards/a-rather-long-name.lif", "/.../a-rather-long-name.lif"},
      {"/home/ann/an-extremely-long-name-for-a-file.lif", "an-extremely-long-name-for-a-f"},
  };
  // Short paths stay whole. The glider path has 46 characters, so leading folders give way to
  // "/...": keeping "boards" gives 22 characters, while keeping "kestrune" as well would give 31,
  // one too many. The last name is too long by itself and is cut after 30 characters, extension
  // included.
  for (const Case& c : cases) {
    CRecentFileList list(1, "Recent File List", "File%d", 4);
    list.Add(c.path);
    CString shown;
    // The 10 is the length of "/work/here", the folder whose own files are shown by name alone.
    ASSERT_TRUE(list.GetDisplayName(shown, 0, "/work/here", 10));
    EXPECT_EQ(shown, c.shown) << c.path;
    EXPECT_LE(shown.GetLength(), AFX_ABBREV_FILENAME_LEN);
  }
  CRecentFileList empty(1, "Recent File List", "File%d", 4);
  CString shown;
  EXPECT_FALSE(empty.GetDisplayName(shown, 0, nullptr, 0));
  EXPECT_EQ(empty.GetMenuText(0), "");
}

TEST(RecentFileList, MenuTextsAreNumberedAndKeepTheirAmpersands) {
  CRecentFileList list(1, "Recent File List", "File%d", 4);
  list.Add("/tmp/R&D.lif");
  list.Add("/tmp/b.sor");
  // The single ampersand makes the digit the menu's access key. One inside a file name is doubled,
  // so that the menu shows it as a character.
  EXPECT_EQ(list.GetMenuText(0), "&1 /tmp/b.sor");
  EXPECT_EQ(list.GetMenuText(1), "&2 /tmp/R&&D.lif");
}

TEST(RecentFileList, TheListIsKeptUnderTheRegistryKeyAndTheApplicationsName) {
  TempDir config;
  // The settings folder has to be redirected before the application loads its settings, or the
  // test would use the real ones.
  testing_support::SetSettingsFolder(CString(config.path().string()));
  {
    CWinApp app("Kestrune");
    app.SetRegistryKey("Local AppWizard-Generated Applications");
    app.LoadStdProfileSettings(4);
    // Five files go into four slots: f1 drops out, f5 ends up as File1 and f2 as File4.
    for (const char* path : {"/f1.lif", "/f2.sor", "/f3.lif", "/f4.lif", "/f5.sor"}) app.AddToRecentFileList(path);
    app.m_nNumPreviewPages = 2;
    // Leaving the application saves the list and the preview page count; the file is examined only
    // after that.
    app.ExitInstance();
  }
  const std::string file = (config.path() / "Local AppWizard-Generated Applications" / "Kestrune.conf").string();
  EXPECT_EQ(testing_support::SettingsFile("Local AppWizard-Generated Applications", "Kestrune"), file);
  QSettings stored(QString::fromStdString(file), QSettings::IniFormat);
  EXPECT_EQ(stored.childGroups(), (QStringList{"Recent File List", "Settings"}));
  stored.beginGroup("Recent File List");
  EXPECT_EQ(stored.childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
  EXPECT_EQ(stored.value("File1").toString(), "/f5.sor");
  EXPECT_EQ(stored.value("File4").toString(), "/f2.sor");
  stored.endGroup();
  EXPECT_EQ(stored.value("Settings/PreviewPages").toInt(), 2);

  // A second application with the same key and name has to find the same file and restore the
  // entries in the same order.
  CWinApp next("Kestrune");
  next.SetRegistryKey("Local AppWizard-Generated Applications");
  next.LoadStdProfileSettings(4);
  ASSERT_NE(next.m_pRecentFileList, nullptr);
  EXPECT_EQ(Entries(*next.m_pRecentFileList), (std::vector<std::string>{"/f5.sor", "/f4.lif", "/f3.lif", "/f2.sor"}));
  EXPECT_EQ(next.m_nNumPreviewPages, 2u);
}

TEST(WinAppProfile, ValuesAreReadWrittenAndRemoved) {
  TempDir config;
  testing_support::SetSettingsFolder(CString(config.path().string()));
  CWinApp app("Kestrune");
  app.SetRegistryKey("Key");
  EXPECT_EQ(app.GetProfileInt("S", "n", 5), 5u);
  EXPECT_EQ(app.GetProfileString("S", "t", "none"), "none");
  EXPECT_TRUE(app.WriteProfileInt("S", "n", 12));
  EXPECT_TRUE(app.WriteProfileString("S", "t", "text"));
  EXPECT_TRUE(app.WriteProfileString("S", "x", "not a number"));
  EXPECT_EQ(app.GetProfileInt("S", "n", 5), 12u);
  // The entry exists but its text is no number, so the default comes back.
  EXPECT_EQ(app.GetProfileInt("S", "x", 5), 5u);
  EXPECT_EQ(app.GetProfileString("S", "t"), "text");
  // A null value removes the one entry; further down, a null entry name removes the whole section,
  // and "n" falls back to its default with it.
  EXPECT_TRUE(app.WriteProfileString("S", "t", nullptr));
  EXPECT_EQ(app.GetProfileString("S", "t", "gone"), "gone");
  EXPECT_TRUE(app.WriteProfileString("S", nullptr, nullptr));
  EXPECT_EQ(app.GetProfileInt("S", "n", 5), 5u);
}

class RecentFiles : public DocManagerTest {
 protected:
  void SetUp() override {
    DocManagerTest::SetUp();
    // This call creates the list, with four slots, which the tests then reach through
    // m_pRecentFileList.
    app.LoadStdProfileSettings(4);
  }
};

TEST_F(RecentFiles, OpeningAndSavingPutTheFileFirst) {
  const std::string a = MakeFile("a.lif", {}), b = MakeFile("b.sor", {});
  app.OpenDocumentFile(a.c_str());
  app.OpenDocumentFile(b.c_str());
  CDocument* doc = lifeTemplate->OpenDocumentFile(nullptr);
  // A new document has no file to list; saving it is what puts it first, ahead of the two opened
  // ones.
  ASSERT_TRUE(doc->DoSave(dir.File("c.lif").c_str()));
  EXPECT_EQ(Entries(*app.m_pRecentFileList), (std::vector<std::string>{dir.File("c.lif"), b, a, ""}));
}

TEST_F(RecentFiles, AnEntrysCommandOpensItsFileAndAFileThatIsGoneLeavesTheList) {
  const std::string a = MakeFile("a.lif", {}), b = MakeFile("b.lif", {});
  app.AddToRecentFileList(a.c_str());
  app.AddToRecentFileList(b.c_str());  // b is entry 1, a entry 2
  // Command ids count from the first slot, so +1 means the second entry, a. Opening it moves it to
  // the front, which leaves b second.
  ASSERT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1 + 1, CN_COMMAND, nullptr, nullptr));
  ASSERT_EQ(Docs(lifeTemplate).size(), 1u);
  EXPECT_EQ(Docs(lifeTemplate)[0]->GetPathName(), a);
  EXPECT_EQ(Entries(*app.m_pRecentFileList), (std::vector<std::string>{a, b, "", ""}));

  std::filesystem::remove(b);
  // The same id now means b, whose file is gone. The open fails with a box, and the entry is
  // dropped instead of moving up.
  app.OnCmdMsg(ID_FILE_MRU_FILE1 + 1, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{b + " was not found."}));
  EXPECT_EQ(Entries(*app.m_pRecentFileList), (std::vector<std::string>{a, "", "", ""}));
}

TEST_F(RecentFiles, AnEntrysCommandIsEnabledWhileTheListHasIt) {
  app.AddToRecentFileList(MakeFile("a.lif", {}).c_str());
  struct Probe : CCmdUI {
    // -1 means that Enable was not called, which matches neither expected value.
    int enabled = -1;
    void Enable(BOOL on) override {
      CCmdUI::Enable(on);
      enabled = on;
    }
  };
  for (UINT index : {0u, 1u}) {
    Probe probe;
    probe.m_nID = ID_FILE_MRU_FILE1 + index;
    // One file is listed, so the first entry's command is enabled and the second one's is
    // disabled.
    probe.DoUpdate(&app, TRUE);
    EXPECT_EQ(probe.enabled, index == 0 ? TRUE : FALSE) << index;
  }
}

}  // namespace
}  // namespace docmgr_test
