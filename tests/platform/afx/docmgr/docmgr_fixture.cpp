#include "docmgr_fixture.h"

#include <stdexcept>

#include "platform/afx/app/profile_store.h"
#include "platform/afx/files/archive.h"
#include "platform/afx/resources/resources.h"
#include "platform/win32/window_testing.h"
#include "support/event_loop.h"

namespace docmgr_test {

IMPLEMENT_DYNCREATE(CDmDoc, CDocument)
IMPLEMENT_DYNCREATE(CDmChildFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CDmView, CView)

int CDmDoc::s_nLive = 0;
int CDmDoc::s_nLoads = 0;
CDmDoc::StoreFault CDmDoc::s_storeFault = CDmDoc::StoreFault::kNone;

CDmDoc::CDmDoc() { ++s_nLive; }
CDmDoc::~CDmDoc() { --s_nLive; }

void CDmDoc::Serialize(CArchive& ar) {
  if (ar.IsLoading()) {
    ++s_nLoads;
    for (LONG& value : m_values) ar >> value;
    return;
  }
  for (LONG value : m_values) {
    ar << value;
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
  RegisterMainFrameResources();
  m_nWindowsBefore = platform::LiveWindowCountForTesting();
  CDmDoc::s_nLoads = 0;
  CDmDoc::s_storeFault = CDmDoc::StoreFault::kNone;
  platform::SetSettingsFolderForTesting(CString(configDir.path().string()));
  platform::SetMessageBoxHandlerForTesting([this](const MessageBoxCall& call) {
    boxes.push_back(call);
    return IDOK;
  });
  platform::SetModalHandlerForTesting([this](const platform::ModalRequest& request, platform::ModalAnswer& reply) {
    modals.push_back(request);
    reply.result = IDCANCEL;
    if (answer) answer(request, reply);
    return true;
  });

  mainFrame = new CMDIFrameWnd;
  ASSERT_TRUE(mainFrame->LoadFrame(kMainFrameId));
  app.m_pMainWnd = mainFrame;
  mainFrame->ShowWindow(SW_SHOW);
  sortTemplate = new DmTemplate(129, kSortStrings);
  lifeTemplate = new DmTemplate(128, kLifeStrings);
  app.AddDocTemplate(sortTemplate);
  app.AddDocTemplate(lifeTemplate);
}

void DocManagerTest::TearDown() {
  app.CloseAllDocuments(FALSE);
  if (mainFrame != nullptr && mainFrame->GetSafeHwnd() != nullptr) mainFrame->DestroyWindow();  // deletes itself
  app.m_pMainWnd = nullptr;
  testing_support::DrainEvents();
  platform::SetModalHandlerForTesting(nullptr);
  platform::SetMessageBoxHandlerForTesting(nullptr);
  EXPECT_EQ(CDmDoc::s_nLive, 0) << "a document was leaked";
  EXPECT_EQ(platform::LiveWindowCountForTesting(), m_nWindowsBefore) << "a window was leaked";
}

std::vector<CDocument*> DocManagerTest::Docs(CDocTemplate* pTemplate) {
  std::vector<CDocument*> docs;
  for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;) docs.push_back(pTemplate->GetNextDoc(pos));
  return docs;
}

CFrameWnd* DocManagerTest::FrameOf(CDocument* pDoc) {
  POSITION pos = pDoc->GetFirstViewPosition();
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
