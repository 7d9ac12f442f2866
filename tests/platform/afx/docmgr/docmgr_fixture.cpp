#include "docmgr_fixture.h"

#include <stdexcept>

#include "platform/afx/archive.h"
#include "platform/afx/profile_store.h"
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

void DocManagerTest::SetUp() {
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
  ASSERT_TRUE(mainFrame->LoadFrame(128));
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
