/*
 * Provides the document, frame and view classes and the fixture for the document manager tests.
 * Setup resets the document's static counters and store fault, then starts an app with two
 * templates, and teardown checks that no document is left alive. The helpers list a template's
 * documents, find a document's frame, write files and collect message box texts.
 */
#include "docmgr_fixture.h"

#include <stdexcept>

#include "platform/afx/files/archive.h"
#include "platform/afx/resources/resources.h"
#include "support/test_backend.h"

namespace docmgr_test {

IMPLEMENT_DYNCREATE(CDmDoc, CDocument)
IMPLEMENT_DYNCREATE(CDmChildFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CDmView, CView)

int CDmDoc::s_nLive = 0;
int CDmDoc::s_nLoads = 0;
CDmDoc::StoreFault CDmDoc::s_storeFault = CDmDoc::StoreFault::kNone;

CDmDoc::CDmDoc() { ++s_nLive; }
CDmDoc::~CDmDoc() { --s_nLive; }

// No count is stored: loading reads as many values as m_values already holds, so both sides must
// agree on the size.
void CDmDoc::Serialize(CArchive& ar) {
  if (ar.IsLoading()) {
    ++s_nLoads;
    for (LONG& value : m_values) ar >> value;
    return;
  }
  for (LONG value : m_values) {
    ar << value;
    // Faults strike after the first value, so a document without values never fails. The flush
    // pushes that value out to the file before the throw, leaving a partly written file as a full
    // disk would.
    if (s_storeFault == StoreFault::kDiskFull) {
      ar.Flush();
      AfxThrowFileException(CFileException::diskFull, 28, ar.GetFile()->GetFilePath());
    }
    if (s_storeFault == StoreFault::kOther) throw std::runtime_error("no file error");
  }
}

namespace {

using platform::MenuItem;

// The main frame's menu: the File commands of the document machinery, with the placeholder that
// the recent-file list replaces, and the Window menu that lists the document windows.
void RegisterMainFrameResources() {
  // A static initialiser runs once per process, however many tests call this.
  static const bool registered = [] {
    platform::RegisterString(kMainFrameId, kLifeStrings);
    platform::RegisterMenu(
        kMainFrameId,
        {{MenuItem::Popup(
              "&File",
              {MenuItem::Command("&New\tCtrl+N", ID_FILE_NEW), MenuItem::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
               MenuItem::Command("&Close", ID_FILE_CLOSE), MenuItem::Command("&Save\tCtrl+S", ID_FILE_SAVE),
               MenuItem::Command("Save &As...", ID_FILE_SAVE_AS), MenuItem::Separator(),
               MenuItem::Command("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED), MenuItem::Separator(),
               MenuItem::Command("E&xit", ID_APP_EXIT)}),
          MenuItem::Popup("&Window", {MenuItem::Command("&New Window", ID_WINDOW_NEW),
                                      MenuItem::Command("&Cascade", ID_WINDOW_CASCADE)})}});
    return true;
  }();
  (void)registered;
}

}  // namespace

void DocManagerTest::SetUp() {
  MdiAppTest::SetUp();
  RegisterMainFrameResources();
  CDmDoc::s_nLoads = 0;
  CDmDoc::s_storeFault = CDmDoc::StoreFault::kNone;
  // Set before StartApp, so that the app starts with this test's settings folder.
  testing_support::SetSettingsFolder(CString(configDir.path().string()));
  StartApp(kMainFrameId, new DmTemplate(129, kSortStrings), new DmTemplate(128, kLifeStrings));
}

void DocManagerTest::TearDown() {
  MdiAppTest::TearDown();
  // Checked after the base teardown, which must have closed the app first. SetUp does not reset
  // s_nLive, so a leak also fails the tests after it.
  EXPECT_EQ(CDmDoc::s_nLive, 0) << "a document was leaked";
}

std::vector<CDocument*> DocManagerTest::Docs(CDocTemplate* pTemplate) {
  std::vector<CDocument*> docs;
  // GetNextDoc moves pos on itself, so the loop has no step of its own.
  for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;) docs.push_back(pTemplate->GetNextDoc(pos));
  return docs;
}

CFrameWnd* DocManagerTest::FrameOf(CDocument* pDoc) {
  POSITION pos = pDoc->GetFirstViewPosition();
  // A document without views has no frame to find, hence null.
  return pos ? pDoc->GetNextView(pos)->GetParentFrame() : nullptr;
}

std::string DocManagerTest::MakeFile(const std::string& name, const std::vector<unsigned char>& bytes) {
  std::string path = dir.File(name);
  WriteBytes(path, bytes);
  return path;
}

std::vector<std::string> DocManagerTest::BoxTexts() const {
  std::vector<std::string> texts;
  for (const MessageBoxCall& box : boxes) texts.push_back(box.text.str());
  return texts;
}

}  // namespace docmgr_test
