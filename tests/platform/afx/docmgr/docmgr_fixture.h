#pragma once
// Fixture of the document machinery's tests: an application with a shown MDI main frame and the
// two templates Sort (129) then Life (128) with the program's document strings, over a small
// document whose file is three 32-bit values. Message boxes and modal dialogs are recorded and
// answered by the test (a dialog nobody answers is cancelled); settings go to a temporary folder.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/afx/app/winapp.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "support/mdi_app_test.h"
#include "support/temp_dir.h"

namespace docmgr_test {

inline constexpr UINT kMainFrameId = 128;  // the main frame's menu, as the Life type's id names it in the program
inline constexpr const char* kSortStrings = "\nSort\nSort\nSort Files (*.sor)\n.sor\nSorts.Document\nSorts Document";
inline constexpr const char* kLifeStrings = "\nLife\nLife\nLife Files (*.lif)\n.lif\nLifes.Document\nLifes Document";

class CDmDoc : public CDocument {
  DECLARE_DYNCREATE(CDmDoc)
 public:
  CDmDoc();
  ~CDmDoc() override;

  LONG m_values[3] = {7, 8, 9};  // what a fresh document holds

  // Documents alive, and files read (Serialize while loading), over all tests.
  static int s_nLive;
  static int s_nLoads;
  // What a store raises after its first value: nothing, a full disk, or a failure of no file kind.
  enum class StoreFault { kNone, kDiskFull, kOther };
  static StoreFault s_storeFault;

  void Serialize(CArchive& ar) override;
};

class CDmChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CDmChildFrame)
};

class CDmView : public CView {
  DECLARE_DYNCREATE(CDmView)
 public:
  void OnDraw(CDC*) override {}
};

class DmTemplate : public CMultiDocTemplate {
 public:
  DmTemplate(UINT id, const char* docStrings)
      : CMultiDocTemplate(id, RUNTIME_CLASS(CDmDoc), RUNTIME_CLASS(CDmChildFrame), RUNTIME_CLASS(CDmView)) {
    m_strDocStrings = docStrings;
  }
};

class DocManagerTest : public testing_support::MdiAppTest {
 protected:
  DocManagerTest() : MdiAppTest("Kestrune") {}
  void SetUp() override;
  void TearDown() override;

  // The documents of a template, in their order.
  static std::vector<CDocument*> Docs(CDocTemplate* pTemplate);
  // The frame of the document's first view.
  static CFrameWnd* FrameOf(CDocument* pDoc);
  // A file holding the bytes given.
  std::string MakeFile(const std::string& name, const std::vector<unsigned char>& bytes);
  // The texts of the message boxes shown so far.
  std::vector<std::string> BoxTexts() const;

  TempDir dir;        // the test's files
  TempDir configDir;  // the user's settings
};

}  // namespace docmgr_test
