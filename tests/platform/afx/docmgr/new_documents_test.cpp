// New documents: their titles, the File New chooser, and closing.
#include "docmgr_fixture.h"
#include "platform/afx/frames/frame_testing.h"

namespace docmgr_test {
namespace {

class NewDocuments : public DocManagerTest {};

TEST_F(NewDocuments, TitlesCountPerTemplateAndNumbersAreNeverReused) {
  CDocument* first = lifeTemplate->OpenDocumentFile(nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTitle(), "Life1");
  // Closing destroys the document, so first dangles from here on. Its number is not given back:
  // the next Life document is Life2, not Life1.
  first->OnCloseDocument();
  EXPECT_EQ(CDmDoc::s_nLive, 0);

  std::vector<std::string> titles;
  // Each template counts for itself: the Sort document made between Life3 and Life4 gets Sort1 and
  // uses up no Life number.
  for (CDocTemplate* pTemplate : {lifeTemplate, lifeTemplate, sortTemplate, lifeTemplate})
    titles.push_back(pTemplate->OpenDocumentFile(nullptr)->GetTitle().str());
  EXPECT_EQ(titles, (std::vector<std::string>{"Life2", "Life3", "Sort1", "Life4"}));
  EXPECT_EQ(app.GetOpenDocumentCount(), 4);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NewDocuments, ANewDocumentIsShownInAChildFrameCaptionedWithItsTitle) {
  CDocument* doc = sortTemplate->OpenDocumentFile(nullptr);
  CFrameWnd* frame = FrameOf(doc);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CDmChildFrame)));
  EXPECT_EQ(mainFrame->MDIGetActive(), frame);
  EXPECT_EQ(frame->GetActiveDocument(), doc);
  EXPECT_EQ(platform::CaptionForTesting(frame), "Sort1");
  EXPECT_EQ(doc->GetDocTemplate(), sortTemplate);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(NewDocuments, FileNewListsTheTypesInRegistrationOrderWithTheFirstSelected) {
  // The callback stands in for the user while OnFileNew waits in the chooser. Index 0 is Sort,
  // because the fixture registers Sort before Life.
  answer = [](const platform::ModalRequest&, platform::ModalAnswer& reply) {
    reply.result = IDOK;
    reply.selected = 0;  // confirmed at once
  };
  app.OnFileNew();
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].kind, platform::ModalRequest::Kind::kNewChooser);
  EXPECT_EQ(modals[0].title, "New");
  EXPECT_EQ(modals[0].entries, (std::vector<CString>{"Sort", "Life"}));
  EXPECT_EQ(modals[0].selected, 0);
  ASSERT_EQ(Docs(sortTemplate).size(), 1u);
  EXPECT_EQ(Docs(sortTemplate)[0]->GetTitle(), "Sort1");
}

TEST_F(NewDocuments, FileNewMakesTheChosenTypeAndCancelMakesNothing) {
  // Captured by reference, so one callback serves both rounds: 1 picks the second entry, Life, and
  // -1 stands for Cancel.
  int choice = 1;
  answer = [&choice](const platform::ModalRequest&, platform::ModalAnswer& reply) {
    reply.result = int(choice < 0 ? IDCANCEL : IDOK);
    reply.selected = choice;
  };
  app.OnFileNew();
  choice = -1;
  app.OnFileNew();
  EXPECT_EQ(Docs(sortTemplate).size(), 0u);
  ASSERT_EQ(Docs(lifeTemplate).size(), 1u);
  EXPECT_EQ(Docs(lifeTemplate)[0]->GetTitle(), "Life1");
}

TEST_F(NewDocuments, FileCloseClosesTheDocumentAndItsFrameWithoutAsking) {
  CDocument* doc = lifeTemplate->OpenDocumentFile(nullptr);
  // The command enters at the main frame and has to reach the active child's document. It destroys
  // that document, so doc must not be dereferenced afterwards.
  ASSERT_TRUE(mainFrame->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(CDmDoc::s_nLive, 0);
  EXPECT_TRUE(Docs(lifeTemplate).empty());
  EXPECT_EQ(mainFrame->MDIGetActive(), nullptr);
  EXPECT_TRUE(boxes.empty());
  (void)doc;
}

TEST_F(NewDocuments, ClosingAModifiedDocumentAsksAndCancelKeepsIt) {
  CDocument* doc = lifeTemplate->OpenDocumentFile(nullptr);
  doc->SetModifiedFlag();
  boxRecorder.AnswerWith(IDCANCEL);
  EXPECT_FALSE(doc->CanCloseFrame(FrameOf(doc)));
  ASSERT_EQ(BoxTexts(), (std::vector<std::string>{"Save changes to Life1?"}));
  // The mask drops the icon bits, so that only the set of buttons is compared.
  EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
  // With the flag cleared there is nothing to ask about: the second call agrees at once and the
  // box count stays at 1.
  doc->SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc->CanCloseFrame(FrameOf(doc)));
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(NewDocuments, ASecondWindowNumbersTheCaptionsAndClosingOneKeepsTheDocument) {
  CDocument* doc = lifeTemplate->OpenDocumentFile(nullptr);
  CFrameWnd* first = FrameOf(doc);
  // Two steps are needed for another window on the same document: CreateNewFrame builds the frame,
  // and InitialUpdateFrame then gives it its first update. With two frames on one document, both
  // captions get a number, the older frame's too.
  CFrameWnd* second = lifeTemplate->CreateNewFrame(doc, first);
  ASSERT_NE(second, nullptr);
  lifeTemplate->InitialUpdateFrame(second, doc);
  EXPECT_EQ(platform::CaptionForTesting(first), "Life1:1");
  EXPECT_EQ(platform::CaptionForTesting(second), "Life1:2");
  EXPECT_TRUE(doc->CanCloseFrame(second));
  second->DestroyWindow();
  // The document outlives the second window because the first still shows it. With one frame left,
  // the caption loses its ":1" again.
  EXPECT_EQ(CDmDoc::s_nLive, 1);
  EXPECT_EQ(platform::CaptionForTesting(first), "Life1");
}

TEST_F(NewDocuments, ExitClosesEveryDocumentAndTheMainFrame) {
  lifeTemplate->OpenDocumentFile(nullptr);
  sortTemplate->OpenDocumentFile(nullptr);
  // The handle is fetched beforehand because the frame object is gone after the exit command; only
  // the handle can still be tested then.
  HWND main = mainFrame->GetSafeHwnd();
  ASSERT_TRUE(app.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(IsWindow(main));
  mainFrame = nullptr;  // it deleted itself
  EXPECT_EQ(CDmDoc::s_nLive, 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NewDocuments, AFrameClassThatCannotBeMadeGivesTheMessageAndNoDocument) {
  // CDocument is no frame class, so the document type is usable and the frame is what cannot be
  // made. The template is handed to the application and not deleted here; the live count of 0
  // shows that no half-opened document stays behind.
  auto* broken = new CMultiDocTemplate(130, RUNTIME_CLASS(CDmDoc), RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CDmView));
  app.AddDocTemplate(broken);
  EXPECT_EQ(broken->OpenDocumentFile(nullptr), nullptr);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Failed to create empty document."}));
  EXPECT_EQ(CDmDoc::s_nLive, 0);
  EXPECT_TRUE(Docs(broken).empty());
}

}  // namespace
}  // namespace docmgr_test
