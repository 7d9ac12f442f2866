#pragma once
// What the application tests share: a fresh CKestruneApp started as the platform starts it (with
// a command line), settings kept in a temporary folder, message boxes and modal dialogs answered
// at once, and a shutdown through the main frame's close that must leave no window or document.

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/kestrune_app.h"
#include "app/main_frame.h"
#include "doc/kestrune_doc.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/dialogs/modal_seam_testing.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/win32/window_testing.h"
#include "res/resource.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"
#include "view/kestrune_view.h"

namespace app_test {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString config = QString::fromStdString(m_config.path().string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    // A dialog that no test expects is recorded and cancelled rather than shown.
    AnswerModals([this](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
      m_unexpectedModals.push_back(request.kind);
      answer.result = IDCANCEL;
      return true;
    });
    m_windowsAtStart = platform::LiveWindowCountForTesting();
    m_app = std::make_unique<CKestruneApp>();
  }

  void TearDown() override {
    platform::SetModalHandlerForTesting(nullptr);
    Shutdown();
    EXPECT_EQ(platform::LiveWindowCountForTesting(), m_windowsAtStart) << "a window was leaked";
    EXPECT_EQ(CKestruneDoc::s_nDocCount, 0) << "a document was leaked";
  }

  // Starts the application as the platform's entry does, with these arguments after the
  // program's name. InitInstance's result.
  BOOL Start(std::vector<std::string> args = {}) {
    args.insert(args.begin(), "kestrune");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    AfxWinInit(int(args.size()), argv.data());
    return m_app->InitInstance();
  }

  // Closes the main frame as the user would (every document closes with it), then runs the
  // application's exit, which writes the settings.
  void Shutdown() {
    if (!m_app) return;
    if (CWnd* main = m_app->m_pMainWnd; main && main->m_hWnd) main->SendMessage(WM_CLOSE);
    m_app->m_pMainWnd = nullptr;
    m_app->ExitInstance();
    m_app.reset();
  }

  CMainFrame* MainFrame() const { return static_cast<CMainFrame*>(m_app->m_pMainWnd); }
  // A command as the menu, a key or the toolbar gives it to the main frame.
  void Command(UINT id) { MainFrame()->SendMessage(WM_COMMAND, id, 0); }

  // The open documents, template by template in registration order.
  std::vector<CKestruneDoc*> Documents() const {
    std::vector<CKestruneDoc*> docs;
    POSITION tpos = m_app->GetFirstDocTemplatePosition();
    while (tpos) {
      CDocTemplate* pTemplate = m_app->GetNextDocTemplate(tpos);
      POSITION dpos = pTemplate->GetFirstDocPosition();
      while (dpos) docs.push_back(static_cast<CKestruneDoc*>(pTemplate->GetNextDoc(dpos)));
    }
    return docs;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (CKestruneDoc* doc : Documents()) titles.push_back(doc->GetTitle().str());
    return titles;
  }
  static CKestruneView* ViewOf(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    return pos ? dynamic_cast<CKestruneView*>(doc->GetNextView(pos)) : nullptr;
  }
  static std::string TypeOf(CDocument* doc) {
    CString name;
    if (doc->GetDocTemplate()) doc->GetDocTemplate()->GetDocString(name, CDocTemplate::docName);
    return name.str();
  }
  CKestruneDoc* Open(const std::string& path) {
    return static_cast<CKestruneDoc*>(m_app->OpenDocumentFile(path.c_str()));
  }
  // Every modal dialog is answered by this handler from now on.
  void AnswerModals(platform::ModalHandler handler) { platform::SetModalHandlerForTesting(std::move(handler)); }

  TempDir m_files;
  TempDir m_config;
  testing_support::MessageBoxRecorder m_boxRecorder;  // every box answered with OK
  std::vector<std::string>& m_boxes = m_boxRecorder.texts;
  std::vector<platform::ModalRequest::Kind> m_unexpectedModals;
  std::unique_ptr<CKestruneApp> m_app;

 private:
  int m_windowsAtStart = 0;
};

}  // namespace app_test
