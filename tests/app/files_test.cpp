// Opening and saving documents through the application, its templates and real files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app_fixture.h"
#include "file_bytes.h"
#include "platform/afx/docmgr/recent_file_list.h"
#include "platform/afx/frames/frame_testing.h"
#include "support/file_nodes.h"
#include "support/file_size_limit.h"

namespace app_test {
namespace {

using test_support::FileSizeLimit;

TEST_F(AppTest, SavedDocumentReopensWithEveryField) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  const FileFields fields = SampleFields();
  SetFields(*Documents()[0], fields);
  const std::string path = m_files.File("saved.lif");
  ASSERT_TRUE(Documents()[0]->DoSave(path.c_str()));
  EXPECT_EQ(std::filesystem::file_size(path), kFileSize);
  EXPECT_EQ(ReadBytes(path), FileBytes(fields));
  Documents()[0]->OnCloseDocument();

  CKestruneDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTitle(), "saved.lif");
  ExpectFields(*doc, fields);
  EXPECT_TRUE(m_boxes.empty());
}

// Both types share one layout: a file of either opens through the other's template unchanged.
TEST_F(AppTest, FileOfOneTypeOpensThroughTheOther) {
  ASSERT_TRUE(Start());
  const struct Row {
    UINT newCommand;
    const char* savedAs;
    const char* openedAs;
    const char* openedType;
  } rows[] = {{ID_OPEN_LIFE, "a.lif", "a.sor", "Sort"}, {ID_OPEN_SORT, "b.sor", "b.lif", "Life"}};
  for (const Row& row : rows) {
    Command(row.newCommand);
    CKestruneDoc* made = Documents().back();
    const FileFields fields = SampleFields();
    SetFields(*made, fields);
    ASSERT_TRUE(made->DoSave(m_files.File(row.savedAs).c_str()));
    std::filesystem::copy_file(m_files.File(row.savedAs), m_files.File(row.openedAs));
    CKestruneDoc* opened = Open(m_files.File(row.openedAs));
    ASSERT_NE(opened, nullptr) << row.openedAs;
    EXPECT_EQ(TypeOf(opened), row.openedType);
    ExpectFields(*opened, fields);
  }
}

TEST_F(AppTest, FileOfTheWrongLengthOpensAsFarAsItGoesOrNotAtAll) {
  ASSERT_TRUE(Start());
  const int windows = platform::LiveWindowCountForTesting();

  // One byte short: the read runs past the end; no document and no window stay.
  std::vector<unsigned char> bytes = FileBytes(SampleFields());
  bytes.pop_back();
  WriteBytes(m_files.File("short.lif"), bytes);
  EXPECT_EQ(Open(m_files.File("short.lif")), nullptr);
  EXPECT_EQ(m_boxes, std::vector<std::string>{"Unexpected file format."});
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 0);
  EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
  EXPECT_EQ(platform::LiveWindowCountForTesting(), windows);

  // Longer: the first kFileSize bytes are the document, the rest is ignored.
  bytes = FileBytes(SampleFields());
  bytes.resize(kFileSize + 364, 0xEE);
  WriteBytes(m_files.File("long.lif"), bytes);
  CKestruneDoc* doc = Open(m_files.File("long.lif"));
  ASSERT_NE(doc, nullptr);
  ExpectFields(*doc, SampleFields());
  EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(AppTest, EmptyFileOpensAsAFreshRandomDocument) {
  ASSERT_TRUE(Start());
  WriteBytes(m_files.File("empty.sor"), {});
  CKestruneDoc* doc = Open(m_files.File("empty.sor"));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTitle(), "empty.sor");
  EXPECT_EQ(TypeOf(doc), "Sort");
  EXPECT_EQ(doc->m_nSpeed, 20);
  EXPECT_EQ(doc->m_crSortColor, 0x00500AFFu);
  EXPECT_EQ(doc->m_crLifeColor, 0x0050FF0Au);
  EXPECT_EQ(doc->m_bShowGrid, 0);
  for (int v : doc->m_nValues) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 29);
  }
  int alive = 0;
  for (BYTE cell : doc->m_cells) alive += cell != 0;
  EXPECT_GT(alive, 0);
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AppTest, UnreadableAndUnwritablePathsShowTheirMessages) {
  ASSERT_TRUE(Start());
  // A folder cannot be read as a document, even by root.
  const std::string folder = m_files.File("folder.lif");
  std::filesystem::create_directory(folder);
  EXPECT_EQ(Open(folder), nullptr);
  EXPECT_EQ(m_boxes, std::vector<std::string>{"Access to " + folder + " was denied."});
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 0);

  // The kernel's own file systems take no new files, even from root.
  m_boxes.clear();
  Command(ID_OPEN_LIFE);
  CKestruneDoc* doc = Documents()[0];
  EXPECT_FALSE(doc->DoSave("/proc/self/kestrune.lif"));
  EXPECT_EQ(m_boxes, std::vector<std::string>{"Access to /proc/self/kestrune.lif was denied."});
  EXPECT_EQ(Titles(), std::vector<std::string>{"Life1"});
  EXPECT_NE(ViewOf(doc), nullptr);
}

// A FIFO, a device or a socket named as a document opens nothing and never blocks, whichever way
// the name comes: the command line, File Open or the recent-file list.
TEST_F(AppTest, FileThatIsNotARegularFileOpensNoDocumentWhicheverWayItIsNamed) {
  const std::string fifo = m_files.File("fifo.lif");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(Start({fifo}));
  EXPECT_EQ(m_boxes, std::vector<std::string>{"Failed to open document."});
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 0);
  Shutdown();

  m_app = std::make_unique<CKestruneApp>();
  ASSERT_TRUE(Start());
  const int windows = platform::LiveWindowCountForTesting();
  std::string chosen;
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    if (request.kind != platform::ModalRequest::Kind::kOpenFile) return false;
    answer.result = IDOK;
    answer.path = chosen.c_str();
    return true;
  });
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    m_boxes.clear();
    chosen = path;
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Failed to open document."}) << "File Open, " << path;

    m_boxes.clear();
    m_app->AddToRecentFileList(path.c_str());
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Failed to open document."}) << "recent file, " << path;

    EXPECT_EQ(CKestruneDoc::s_nDocCount, 0) << path;
    EXPECT_EQ(platform::LiveWindowCountForTesting(), windows) << path;
  }
}

TEST_F(AppTest, FailedSaveLeavesTheOldFileAsItWas) {
  ASSERT_TRUE(Start());
  Command(ID_OPEN_SORT);
  CKestruneDoc* doc = Documents()[0];
  const std::string path = m_files.File("kept.sor");
  ASSERT_TRUE(doc->DoSave(path.c_str()));
  const std::vector<unsigned char> before = ReadBytes(path);
  SetFields(*doc, SampleFields());
  {
    FileSizeLimit limit(1000);
    EXPECT_FALSE(doc->DoSave(path.c_str()));
  }
  EXPECT_EQ(m_boxes, std::vector<std::string>{"Disk full while accessing " + path + "."});
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(m_files.Entries(), std::vector<std::string>{"kept.sor"});
}

// Save As over anything but a regular file, after links are followed, is refused with the save's
// own message: the FIFO, device or socket stays what it was, nothing is written into it and nothing
// is left beside it. A link to a regular file is followed and stays a link; a name that is not
// UTF-8 is written to exactly its bytes.
TEST_F(AppTest, SaveAsWritesOnlyRegularFilesAndFollowsLinks) {
  using test_support::KindOf;
  using test_support::MakeSaveTarget;
  using Target = test_support::SaveTarget;
  const struct Row {
    const char* what;
    Target target;
    bool saved;
  } rows[] = {
      {"FIFO", Target::fifo, false},
      {"character device", Target::characterDevice, false},
      {"socket", Target::socket, false},
      {"link to a FIFO", Target::linkToFifo, false},
      {"link to a regular file", Target::linkToFile, true},
      {"name that is not UTF-8", Target::byteName, true},
  };
  ASSERT_TRUE(Start());
  Command(ID_OPEN_LIFE);
  CKestruneDoc* doc = Documents()[0];
  const FileFields fields = SampleFields();
  SetFields(*doc, fields);
  std::string chosen;
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    if (request.kind != platform::ModalRequest::Kind::kSaveFile) return false;
    answer.result = IDOK;
    answer.path = chosen.c_str();
    return true;
  });
  bool devicesRefused = false;
  int folder = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::filesystem::path own = m_files.path() / std::to_string(folder++);
    std::filesystem::create_directory(own);
    const std::string name = row.target == Target::byteName ? "bad\xff\xfe.lif" : "out.lif";
    chosen = (own / name).string();
    const std::string pointed = (own / "pointed").string();
    const std::optional<std::string> kind = MakeSaveTarget(row.target, chosen, pointed);
    if (!kind) {
      devicesRefused = true;
      continue;
    }
    const bool link = row.target == Target::linkToFifo || row.target == Target::linkToFile;
    const std::vector<std::string> entries =
        link ? std::vector<std::string>{"out.lif", "pointed"} : std::vector<std::string>{name};
    const std::string titleBefore = doc->GetTitle().str();
    m_boxes.clear();
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_boxes, row.saved ? std::vector<std::string>{} : std::vector<std::string>{"Failed to save document."});
    EXPECT_EQ(KindOf(chosen), *kind);
    if (row.target == Target::linkToFifo) {
      EXPECT_EQ(KindOf(pointed), "fifo");
    }
    if (row.target == Target::linkToFile) {
      EXPECT_EQ(ReadBytes(pointed), FileBytes(fields));
    }
    if (row.target == Target::byteName) {
      EXPECT_EQ(ReadBytes(chosen), FileBytes(fields));
    }
    EXPECT_EQ(doc->GetTitle(), row.saved ? name : titleBefore);
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(own)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, entries) << "nothing beside the target";
  }
  if (devicesRefused) GTEST_SKIP() << "the device row was skipped: this system does not allow mknod";
}

// A file name is bytes from end to end: a name that is not UTF-8 opens, saves back to the same
// file (no second file named with replacement characters), stays in the recent-file list across a
// restart, and only the caption on the screen shows the replacement characters.
TEST_F(AppTest, ANameThatIsNotUtf8IsSavedToTheSameBytes) {
  const std::string path = m_files.File("bad\xff\xfe.lif");
  WriteBytes(path, FileBytes(FileFields{}));
  ASSERT_TRUE(Start());
  CKestruneDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTitle(), "bad\xff\xfe.lif");
  const std::string caption = platform::CaptionForTesting(MainFrame()).str();
  EXPECT_NE(caption.find("bad\xEF\xBF\xBD\xEF\xBF\xBD.lif"), std::string::npos) << caption;
  const FileFields fields = SampleFields();
  SetFields(*doc, fields);
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(m_boxes.empty());
  EXPECT_EQ(ReadBytes(path), FileBytes(fields));
  EXPECT_EQ(m_files.Entries(), std::vector<std::string>{"bad\xff\xfe.lif"});
  Shutdown();

  m_app = std::make_unique<CKestruneApp>();
  ASSERT_TRUE(Start());
  ASSERT_NE(m_app->m_pRecentFileList, nullptr);
  EXPECT_EQ((*m_app->m_pRecentFileList)[0], path.c_str());
  Command(ID_FILE_MRU_FILE1);
  ASSERT_EQ(Documents().size(), 1u);
  ExpectFields(*Documents()[0], fields);
  EXPECT_TRUE(m_boxes.empty());
}

// The list keeps the four files opened last, the latest first.
TEST_F(AppTest, RecentFilesLandInTheSettingsUnderTheProgramsKey) {
  ASSERT_TRUE(Start());
  std::vector<std::string> paths;
  for (const char* name : {"a.lif", "b.sor", "c.lif", "d.sor", "e.lif"}) {
    paths.push_back(m_files.File(name));
    WriteBytes(paths.back(), FileBytes(SampleFields()));
    ASSERT_NE(Open(paths.back()), nullptr) << name;
  }
  Shutdown();

  const std::filesystem::path file = m_config.path() / "Local AppWizard-Generated Applications" / "Kestrune.conf";
  ASSERT_TRUE(std::filesystem::exists(file));
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  settings.beginGroup("Recent File List");
  EXPECT_EQ(settings.childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(settings.value("File" + QString::number(i)).toString().toStdString(), paths[5 - i]) << i;
}

}  // namespace
}  // namespace app_test
