/*
 * Checks a bare CDocument that is given no template or frame: setting a path retitles it, and
 * starting a new document resets it. CountingDoc overrides the emptying step, so a test can see
 * how often it ran.
 */
#include "platform/afx/docmgr/document.h"

#include <gtest/gtest.h>

namespace {

class CountingDoc : public CDocument {
 public:
  int deleted = 0;
  void DeleteContents() override { ++deleted; }
};

TEST(CDocument, PathNameSetsTheTitleToTheFilesName) {
  CountingDoc doc;
  doc.SetTitle("Life1");
  EXPECT_EQ(doc.GetTitle(), "Life1");
  doc.SetPathName("/home/user/Sort3.sor");
  EXPECT_EQ(doc.GetPathName(), "/home/user/Sort3.sor");
  EXPECT_EQ(doc.GetTitle(), "Sort3.sor");
  doc.SetPathName("plain.lif");
  EXPECT_EQ(doc.GetTitle(), "plain.lif");
}

TEST(CDocument, NewDocumentEmptiesForgetsTheFileAndClearsTheModifiedFlag) {
  CountingDoc doc;
  EXPECT_FALSE(doc.IsModified());
  doc.SetModifiedFlag();
  EXPECT_TRUE(doc.IsModified());
  doc.SetPathName("/tmp/x.lif");
  EXPECT_TRUE(doc.OnNewDocument());
  // One OnNewDocument call must empty the document exactly once.
  EXPECT_EQ(doc.deleted, 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_TRUE(doc.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
}

}  // namespace
