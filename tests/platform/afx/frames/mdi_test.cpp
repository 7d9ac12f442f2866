// The MDI main frame and its children: captions, activation, menus, the Window menu and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

#include "frames_fixture.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "support/event_loop.h"
#include "support/temp_dir.h"
#include "support/test_backend.h"

namespace frames_test {
namespace {

using MdiTest = FramesTest;

// Each template numbers its own documents, so the first of either kind gets 1. The main caption is
// the frame's title, " - " and the active document's title, and it must follow activation,
// renaming and closing with no Idle call in between.
TEST_F(MdiTest, CaptionsFollowTheActiveDocument) {
  EXPECT_EQ(Caption(mainFrame), "Main");
  CDocument* life = NewDoc(lifeTemplate);
  CDocument* sort = NewDoc(sortTemplate);
  EXPECT_EQ(Caption(FrameOf(life)), "Life1");
  EXPECT_EQ(Caption(FrameOf(sort)), "Sort1");
  EXPECT_EQ(Caption(mainFrame), "Main - Sort1");

  FrameOf(life)->MDIActivate();
  EXPECT_EQ(Caption(mainFrame), "Main - Life1");
  life->SetTitle("Renamed.lif");  // as Save As does
  EXPECT_EQ(Caption(FrameOf(life)), "Renamed.lif");
  EXPECT_EQ(Caption(mainFrame), "Main - Renamed.lif");

  // Closing the active Life1 passes activation to Sort1, whose title must then appear. Once Sort1
  // goes as well, no document is left and the bare title returns.
  FrameOf(life)->SendMessage(WM_CLOSE);
  EXPECT_EQ(Caption(mainFrame), "Main - Sort1");
  FrameOf(sort)->SendMessage(WM_CLOSE);
  EXPECT_EQ(Caption(mainFrame), "Main");
}

TEST_F(MdiTest, AChildsCloseBoxClosesItsDocumentAndNothingElse) {
  NewDoc(lifeTemplate);
  NewDoc(sortTemplate);
  QMdiSubWindow* sort = nullptr;
  // The sub-window is found by its Qt title because the test has to click the widget itself;
  // sending WM_CLOSE to the frame would bypass the title bar.
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget); sub && sub->windowTitle() == "Sort1") sort = sub;
  ASSERT_NE(sort, nullptr);
  // A click on the close button of the title bar, as the user makes it.
  QStyleOptionTitleBar bar;
  // The option describes the title bar to the style: flags, state and a rectangle as wide as the
  // window and one title bar high. From it the style works out where the close button lies, so the
  // click does not depend on one style's layout.
  bar.initFrom(sort);
  bar.subControls = QStyle::SC_All;
  bar.titleBarFlags = sort->windowFlags();
  bar.titleBarState = int(sort->windowState());
  bar.rect = QRect(0, 0, sort->width(), sort->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sort));
  const QPointF button =
      sort->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, sort).center();
  QMouseEvent move(QEvent::MouseMove, button, sort->mapToGlobal(button), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent press(QEvent::MouseButtonPress, button, sort->mapToGlobal(button), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, button, sort->mapToGlobal(button), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(sort, &move);  // the title bar acts on the button under the pointer
  QApplication::sendEvent(sort, &press);
  QApplication::sendEvent(sort, &release);
  // Closing may finish in queued events, so these run before the documents are counted.
  testing_support::DrainEvents();
  EXPECT_EQ(CTestDoc::s_nLive, 1);
  EXPECT_TRUE(mainFrame->IsWindowVisible());
  EXPECT_EQ(Caption(mainFrame), "Main - Life1");
}

TEST_F(MdiTest, AMaximisedChildIsNamedInBracketsInsteadOfAddedToTheTitle) {
  CDocument* life = NewDoc(lifeTemplate);
  FrameOf(life)->ShowWindow(SW_SHOWMAXIMIZED);
  // Maximising and restoring are each followed by an idle pass, because that is when the frame
  // refreshes its caption.
  Idle();
  BOOL maximized = FALSE;
  EXPECT_EQ(mainFrame->MDIGetActive(&maximized), FrameOf(life));
  EXPECT_TRUE(maximized);
  EXPECT_EQ(Caption(mainFrame), "Main - [Life1]");
  FrameOf(life)->ShowWindow(SW_RESTORE);
  Idle();
  EXPECT_EQ(Caption(mainFrame), "Main - Life1");
}

TEST_F(MdiTest, TheViewGetsItsInitialUpdateBeforeItsFrameIsShownAndIsActivated) {
  CDocument* life = NewDoc(lifeTemplate);
  CTestView* view = ViewOf(FrameOf(life));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument(), life);
  EXPECT_EQ(view->m_nInitialUpdates, 1);
  // The flag starts as true, so false proves both that OnInitialUpdate ran and that the frame was
  // still hidden at that moment.
  EXPECT_FALSE(view->m_bVisibleAtInitialUpdate);
  EXPECT_TRUE(FrameOf(life)->IsWindowVisible());
  EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(life));
  EXPECT_EQ(mainFrame->GetActiveDocument(), life);
  EXPECT_EQ(mainFrame->GetActiveFrame(), FrameOf(life));

  CDocument* sort = NewDoc(sortTemplate);
  // Only the latest entry is checked, so the test does not fix how many activation calls happen
  // along the way.
  EXPECT_EQ(view->m_activations.back(), 'D');
  FrameOf(life)->MDIActivate();
  EXPECT_EQ(view->m_activations.back(), 'A');
  EXPECT_EQ(mainFrame->GetActiveDocument(), life);
  EXPECT_NE(FrameOf(sort), nullptr);
}

TEST_F(MdiTest, TheViewPaintsThroughOnDrawAfterItsInitialUpdate) {
  CTestView* view = ViewOf(FrameOf(NewDoc(lifeTemplate)));
  // Painting comes through the event loop after the frame is shown, so the test waits for the
  // first draw instead of expecting it on return from NewDoc.
  ASSERT_TRUE(testing_support::WaitUntil([view] { return view->m_nDraws > 0; }));
  CRect client;
  view->GetClientRect(&client);
  EXPECT_FALSE(client.IsRectEmpty()) << "the view fills its frame";
}

// Only a window whose client area shows its image keeps one: the view's is as large as its client
// area, while the frames and the MDI client, which hold other windows, keep none.
TEST_F(MdiTest, OnlyTheViewKeepsAnImageOfWhatItShows) {
  CMDIChildWnd* child = FrameOf(NewDoc(lifeTemplate));
  CTestView* view = ViewOf(child);
  ASSERT_TRUE(testing_support::WaitUntil([view] { return view->m_nDraws > 0; }));
  CRect client;
  view->GetClientRect(&client);
  const platform::Bitmap* image = platform::ShownImage(view->m_hWnd);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, client.Width());
  EXPECT_EQ(image->height, client.Height());
  // A frame still has an image object, so the pointer is not null; that it keeps nothing shows in
  // the empty pixel buffer.
  for (HWND frame : {mainFrame->m_hWnd, mainFrame->m_hWndMDIClient, child->m_hWnd}) {
    ASSERT_NE(platform::ShownImage(frame), nullptr);
    EXPECT_TRUE(platform::ShownImage(frame)->pixels.empty());
  }
}

TEST_F(MdiTest, NewWindowMakesASecondFrameOnTheActiveDocument) {
  CDocument* life = NewDoc(lifeTemplate);
  CMDIChildWnd* first = FrameOf(life);
  // The command goes to the main frame, which opens another frame on the document of the active
  // child, with a view of its own.
  mainFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
  CMDIChildWnd* second = mainFrame->MDIGetActive();
  ASSERT_NE(second, first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetActiveDocument(), life);
  // The suffix tells windows on one document apart and exists only while there are several. The
  // main caption names the document, so it stays "Life1", and the first frame loses its ":1" when
  // the second closes.
  EXPECT_EQ(Caption(first), "Life1:1");
  EXPECT_EQ(Caption(second), "Life1:2");
  EXPECT_EQ(Caption(mainFrame), "Main - Life1");
  EXPECT_EQ(CTestView::s_nLive, 2);

  // Closing one window leaves the document open in the other; closing the last closes it.
  second->SendMessage(WM_CLOSE);
  EXPECT_EQ(CTestDoc::s_nLive, 1);
  EXPECT_EQ(Caption(first), "Life1");
  first->SendMessage(WM_CLOSE);
  EXPECT_EQ(CTestDoc::s_nLive, 0);
  EXPECT_EQ(mainFrame->MDIGetActive(), nullptr);
}

TEST_F(MdiTest, TheWindowMenuListsTheChildrenWithTheActiveOneChecked) {
  CDocument* life = NewDoc(lifeTemplate);
  NewDoc(sortTemplate);
  const std::vector<platform::MenuItemState> bar = Menu();
  const platform::MenuItemState* window = Popup(bar, "&Window");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Texts(*window), (std::vector<std::string>{"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "-",
                                                      "&1 Life1", "&2 Sort1"}));
  // Four commands take indexes 0 to 3 and the separator 4, so the children begin at 5: Life1 at 5
  // and Sort1 at 6. Sort1 was made last and is the active one.
  EXPECT_FALSE(window->items[5].checked);
  EXPECT_TRUE(window->items[6].checked);

  // Choosing an entry activates its window.
  mainFrame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD);
  // The first child id belongs to Life1, which stands first in the list. Activating it moves only
  // the check mark; the entry is still at index 5.
  EXPECT_EQ(mainFrame->MDIGetActive(), FrameOf(life));
  EXPECT_TRUE(Popup(Menu(), "&Window")->items[5].checked);
}

TEST_F(MdiTest, TheActiveChildBringsItsTemplatesMenuAndWithoutOneTheFramesShows) {
  // Reduces a menu bar to the texts of its top-level popups, enough to tell the Life menu, which
  // has Edit, from the main frame's.
  auto popups = [](const std::vector<platform::MenuItemState>& bar) {
    std::vector<std::string> texts;
    texts.reserve(bar.size());
    for (const platform::MenuItemState& popup : bar) texts.push_back(popup.text.str());
    return texts;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(popups(Menu()), (Texts{"&File", "&Window"}));
  CDocument* life = NewDoc(lifeTemplate);
  EXPECT_EQ(popups(Menu()), (Texts{"&File", "&Edit", "&Window"}));
  CDocument* sort = NewDoc(sortTemplate);  // its template has no menu
  EXPECT_EQ(popups(Menu()), (Texts{"&File", "&Window"}));
  FrameOf(life)->MDIActivate();
  EXPECT_EQ(popups(Menu()), (Texts{"&File", "&Edit", "&Window"}));
  FrameOf(life)->SendMessage(WM_CLOSE);
  FrameOf(sort)->SendMessage(WM_CLOSE);
  // With both children gone there is no child menu to show, so the main frame's own comes back.
  EXPECT_EQ(popups(Menu()), (Texts{"&File", "&Window"}));
}

TEST_F(MdiTest, IdleRefreshEnablesExactlyTheItemsWithAReachableHandler) {
  struct Row {
    UINT id;
    bool withoutDocument;
    bool withDocument;
  } rows[] = {
      {ID_APP_EXIT, true, true},                                      // the application's
      {ID_FILE_CLOSE, false, true},                                   // the document's
      {ID_WINDOW_CASCADE, false, true},                               // the main frame's, while a child exists
      {ID_WINDOW_NEW, false, true},     {ID_FILE_NEW, false, false},  // nobody's here
      {ID_FILE_PRINT, false, false},                                  // a view that does not print
  };
  // The same rows are checked twice, first with no document and then with one. The menu is read
  // again after NewDoc because the vector is a snapshot and does not change with the application.
  std::vector<platform::MenuItemState> bar = Menu();
  for (const Row& row : rows) {
    ASSERT_NE(Item(bar, row.id), nullptr) << row.id;
    EXPECT_EQ(Item(bar, row.id)->enabled, row.withoutDocument) << row.id;
  }
  NewDoc(lifeTemplate);
  bar = Menu();
  for (const Row& row : rows) EXPECT_EQ(Item(bar, row.id)->enabled, row.withDocument) << row.id;
  // Undo appears only in the Life menu, so it can be looked up only once a Life document is
  // active. It stays disabled for want of a handler.
  EXPECT_FALSE(Item(bar, ID_EDIT_UNDO)->enabled);
  // Without recent files the placeholder stays grayed, although the application handles its id.
  EXPECT_FALSE(Item(bar, ID_FILE_MRU_FILE1)->enabled);
  EXPECT_EQ(Item(bar, ID_FILE_MRU_FILE1)->text, "Recent File");
}

TEST_F(MdiTest, TheRecentFilesTakeThePlaceOfTheirPlaceholder) {
  TempDir settings;
  // The settings go to a temporary folder before the list is loaded, so the test starts with no
  // recent files and leaves the user's own settings alone.
  testing_support::SetSettingsFolder(CString(settings.path().string()));
  app.LoadStdProfileSettings(4);
  app.AddToRecentFileList("/data/first.lif");
  app.AddToRecentFileList("/data/second.sor");
  std::vector<platform::MenuItemState> bar = Menu();
  EXPECT_EQ(Texts(*Popup(bar, "&File")),
            (std::vector<std::string>{"&New\tCtrl+N", "&Close", "&Print...", "-", "&1 /data/second.sor",
                                      "&2 /data/first.lif", "-", "E&xit"}));
  // The newest file comes first and the ids run on from the placeholder's: second.sor has
  // ID_FILE_MRU_FILE1 and first.lif the id after it.
  EXPECT_TRUE(Item(bar, ID_FILE_MRU_FILE1)->enabled);
  EXPECT_TRUE(Item(bar, ID_FILE_MRU_FILE1 + 1)->enabled);
  app.LoadStdProfileSettings(0);  // no list: the placeholder comes back
  EXPECT_EQ(Item(Menu(), ID_FILE_MRU_FILE1)->text, "Recent File");
}

TEST_F(MdiTest, AcceleratorsSendOnlyEnabledCommands) {
  // The result tells whether the key led to a command. Ctrl+W is refused here and accepted below
  // with the same table, so what decides is whether the command is enabled at that moment.
  EXPECT_FALSE(platform::PressKeysForTesting(mainFrame, "Ctrl+W")) << "no document to close";
  EXPECT_FALSE(platform::PressKeysForTesting(mainFrame, "Ctrl+Z")) << "undo has no handler";
  EXPECT_FALSE(platform::PressKeysForTesting(mainFrame, "Ctrl+Q")) << "not in the table";
  NewDoc(lifeTemplate);
  EXPECT_TRUE(platform::PressKeysForTesting(mainFrame, "Ctrl+W"));
  testing_support::DrainEvents();
  EXPECT_EQ(CTestDoc::s_nLive, 0);
}

TEST_F(MdiTest, TileSeparatesTheChildrenAndCascadeOverlapsThem) {
  CTestView* life = ViewOf(FrameOf(NewDoc(lifeTemplate)));
  CTestView* sort = ViewOf(FrameOf(NewDoc(sortTemplate)));
  // A view's client area on the screen.
  auto onScreen = [](CWnd* view) {
    // Client coordinates start at 0,0 in every view, so two views can be compared only after each
    // rectangle is shifted by its origin on the screen.
    CRect r;
    view->GetClientRect(&r);
    POINT origin{0, 0};
    ::ClientToScreen(view->m_hWnd, &origin);
    return CRect(r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y);
  };
  auto overlap = [life, sort, onScreen] {
    const CRect a = onScreen(life), b = onScreen(sort);
    // Two rectangles overlap when the larger start lies before the smaller end on both axes. The
    // comparison is strict, so views that merely touch do not count: spans 0 to 100 and 100 to 200
    // give 100 < 100, which is false.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
  };
  mainFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
  // Pending events run first so that the new layout has taken effect before positions are read.
  testing_support::DrainEvents();
  EXPECT_FALSE(overlap());
  mainFrame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
  testing_support::DrainEvents();
  EXPECT_TRUE(overlap());
}

TEST_F(MdiTest, DisplayChangesReachEveryView) {
  CTestView* life = ViewOf(FrameOf(NewDoc(lifeTemplate)));
  CTestView* sort = ViewOf(FrameOf(NewDoc(sortTemplate)));
  // Carries 32 bits per pixel and a screen of 1024 by 768. It is sent to the main frame alone and
  // must reach each view exactly once, including Life's, whose frame is not the active one.
  mainFrame->SendMessage(WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
  EXPECT_EQ(life->m_nDisplayChanges, 1);
  EXPECT_EQ(sort->m_nDisplayChanges, 1);
}

TEST_F(MdiTest, ClosingTheMainFrameClosesEveryDocumentAndEndsTheEventLoop) {
  NewDoc(lifeTemplate);
  NewDoc(sortTemplate);
  ::PostMessage(mainFrame->m_hWnd, WM_CLOSE, 0, 0);
  // The close message is posted, not sent, so it is handled inside this loop. Sent, it would close
  // the frame before the loop began, and the test could not show that closing ends the loop.
  const int exitCode = QApplication::exec();  // returns once the frame has gone
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(CTestDoc::s_nLive, 0);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

}  // namespace
}  // namespace frames_test
