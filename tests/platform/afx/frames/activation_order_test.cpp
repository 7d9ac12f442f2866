// Which child frame becomes active when the active one goes: always the one that was active
// before it, whatever the order the children were made in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <string>

#include "frames_fixture.h"
#include "support/event_loop.h"

namespace frames_test {
namespace {

using ActivationOrderTest = FramesTest;

// The caption of the active child, as the program and as the screen see it.
struct ActiveChild {
  std::string program;
  std::string screen;
};

ActiveChild Active(CMDIFrameWnd* mainFrame) {
  testing_support::DrainEvents();
  ActiveChild active;
  if (CMDIChildWnd* child = mainFrame->MDIGetActive()) active.program = platform::CaptionForTesting(child).str();
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* area = qobject_cast<QMdiArea*>(widget); area && area->activeSubWindow())
      active.screen = area->activeSubWindow()->windowTitle().toStdString();
  return active;
}

TEST_F(ActivationOrderTest, TheWindowActiveBeforeTakesOverWhenAWindowOrAnOpenGoes) {
  struct Case {
    const char* what;
    // Given the three documents, ends the active window or fails an open.
    std::function<void(CDocument* life1, CDocument* life2, CDocument* life3)> act;
    const char* expected;
  } cases[] = {
      {"a failed open", [&](CDocument*, CDocument*, CDocument*) { app.OpenDocumentFile("/nonexistent/x.lif"); },
       "Life2"},
      {"a closed window", [&](CDocument*, CDocument* life2, CDocument*) { FrameOf(life2)->SendMessage(WM_CLOSE); },
       "Life3"},
      {"a closed document", [&](CDocument*, CDocument* life2, CDocument*) { life2->OnCloseDocument(); }, "Life3"},
  };
  for (const Case& c : cases) {
    CDocument* life1 = NewDoc(lifeTemplate);
    CDocument* life2 = NewDoc(lifeTemplate);
    CDocument* life3 = NewDoc(lifeTemplate);
    // Activated in the order 1, 3, 2: the one before Life2 is Life3, the first-made is Life1.
    const std::string names[] = {Caption(FrameOf(life1)).str(), Caption(FrameOf(life2)).str(),
                                 Caption(FrameOf(life3)).str()};
    FrameOf(life1)->MDIActivate();
    FrameOf(life3)->MDIActivate();
    FrameOf(life2)->MDIActivate();
    ASSERT_EQ(Active(mainFrame).program, names[1]) << c.what;
    c.act(life1, life2, life3);
    const std::string expected = c.expected == std::string("Life2") ? names[1] : names[2];
    const ActiveChild active = Active(mainFrame);
    EXPECT_EQ(active.program, expected) << c.what;
    EXPECT_EQ(active.screen, expected) << c.what;
    app.CloseAllDocuments(FALSE);
  }
}

}  // namespace
}  // namespace frames_test
