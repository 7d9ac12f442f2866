/*
 * Supplies what the frame tests run on: menus, strings and accelerators held in code, a started
 * application with two document templates, and lookups over menu snapshots. The resources are
 * registered once per process, while the application and its templates are made anew for each
 * test. SetUp registers before it starts the application, and TearDown compares the live counters
 * with zero after the base class has finished. Tests reach a frame or view by going from the
 * document to its first view, and read a menu only after an idle pass has refreshed it.
 */
#include "frames_fixture.h"

#include "platform/afx/resources/resources.h"

namespace frames_test {

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
IMPLEMENT_DYNCREATE(CTestView, CView)
IMPLEMENT_DYNCREATE(CTestChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTestView, CView)
  ON_MESSAGE(WM_DISPLAYCHANGE, &CTestView::OnDisplayChange)
END_MESSAGE_MAP()

int CTestDoc::s_nLive = 0;
// Constructors and destructors move this count, so it has to be back at zero at the end of a test
// or the next one starts from a wrong number.
int CTestView::s_nLive = 0;

namespace {

using platform::MenuItem;

// Both menus get their own copy of this popup. The recent file entry starts grayed and is the
// placeholder that a filled recent file list replaces.
std::vector<MenuItem> FilePopup() {
  return {MenuItem::Command("&New\tCtrl+N", ID_FILE_NEW),
          MenuItem::Command("&Close", ID_FILE_CLOSE),
          MenuItem::Command("&Print...", ID_FILE_PRINT),
          MenuItem::Separator(),
          MenuItem::Command("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED),
          MenuItem::Separator(),
          MenuItem::Command("E&xit", ID_APP_EXIT)};
}

MenuItem WindowPopup() {
  return MenuItem::Popup(
      "&Window",
      {MenuItem::Command("&New Window", ID_WINDOW_NEW), MenuItem::Command("&Cascade", ID_WINDOW_CASCADE),
       MenuItem::Command("&Tile", ID_WINDOW_TILE_HORZ), MenuItem::Command("&Arrange Icons", ID_WINDOW_ARRANGE)});
}

// The newline-separated strings follow the MFC document template order: window title, document
// name, name for File New, filter text, filter extension, registry type and its description. The
// first part is empty here, and "Life" in the second is the base of captions such as "Life1".
void RegisterOnce() {
  platform::RegisterString(kMainId, "Main");
  platform::RegisterString(kLifeId, "\nLife\nLife\nLife Files (*.lif)\n.lif\nLifes.Document\nLifes Document");
  platform::RegisterString(kSortId, "\nSort\nSort\nSort Files (*.sor)\n.sor\nSorts.Document\nSorts Document");
  platform::RegisterMenu(kMainId, {{MenuItem::Popup("&File", FilePopup()), WindowPopup()}});
  platform::RegisterMenu(
      kLifeId, {{MenuItem::Popup("&File", FilePopup()),
                 MenuItem::Popup("&Edit", {MenuItem::Command("&Undo\tCtrl+Z", ID_EDIT_UNDO)}), WindowPopup()}});
  // Ctrl+Z is bound although the test classes have no undo handler, so a test can tell a disabled
  // command from a key that is missing in the table, such as Ctrl+Q.
  platform::RegisterAccelerators(kMainId, {{FVIRTKEY | FCONTROL, 'N', WORD(ID_FILE_NEW)},
                                           {FVIRTKEY | FCONTROL, 'Z', WORD(ID_EDIT_UNDO)},
                                           {FVIRTKEY | FCONTROL, 'W', WORD(ID_FILE_CLOSE)}});
}

}  // namespace

void RegisterTestResources() {
  // A local static is initialised on the first call only, and the comma expression runs the
  // registration before it yields true.
  static const bool registered = (RegisterOnce(), true);
  (void)registered;
}

void FramesTest::SetUp() {
  MdiAppTest::SetUp();
  RegisterTestResources();
  StartApp(
      kMainId,
      new CMultiDocTemplate(kSortId, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild), RUNTIME_CLASS(CTestView)),
      new CMultiDocTemplate(kLifeId, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild), RUNTIME_CLASS(CTestView)));
}

void FramesTest::TearDown() {
  MdiAppTest::TearDown();
  EXPECT_EQ(CTestDoc::s_nLive, 0) << "a document was leaked";
  EXPECT_EQ(CTestView::s_nLive, 0) << "a view was leaked";
}

CDocument* FramesTest::NewDoc(CDocTemplate* pTemplate) { return pTemplate->OpenDocumentFile(nullptr); }

// With several windows on one document this gives the frame of the first view. The result is null
// when the document has no view or the view's parent frame is no MDI child.
CMDIChildWnd* FramesTest::FrameOf(CDocument* pDoc) {
  POSITION pos = pDoc->GetFirstViewPosition();
  return pos ? dynamic_cast<CMDIChildWnd*>(pDoc->GetNextView(pos)->GetParentFrame()) : nullptr;
}

CTestView* FramesTest::ViewOf(CFrameWnd* pFrame) { return dynamic_cast<CTestView*>(pFrame->GetActiveView()); }

std::vector<platform::MenuItemState> FramesTest::Menu() {
  Idle();
  return platform::MenuBarForTesting(mainFrame);
}

// The text must match exactly, ampersand included. The pointer leads into bar, so with a temporary
// bar it may be used only within the same full expression.
const platform::MenuItemState* Popup(const std::vector<platform::MenuItemState>& bar, const char* text) {
  for (const platform::MenuItemState& popup : bar)
    if (popup.text == text) return &popup;
  return nullptr;
}

// Searches depth first and accepts only leaves: an entry with the right id is passed over if it is
// a separator or has items of its own. For ID_EDIT_UNDO it goes through File without a match, then
// finds the entry inside Edit. The pointer lives as long as bar.
const platform::MenuItemState* Item(const std::vector<platform::MenuItemState>& bar, UINT id) {
  for (const platform::MenuItemState& item : bar) {
    if (item.id == id && !item.separator && item.items.empty()) return &item;
    if (const platform::MenuItemState* found = Item(item.items, id)) return found;
  }
  return nullptr;
}

std::vector<std::string> Texts(const platform::MenuItemState& popup) {
  std::vector<std::string> texts;
  for (const platform::MenuItemState& item : popup.items) texts.push_back(item.separator ? "-" : item.text.str());
  return texts;
}

}  // namespace frames_test
