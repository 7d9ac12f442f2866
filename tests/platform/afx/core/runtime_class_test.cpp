/*
 * Checks that a dynamically creatable class can be built from its runtime class record and from
 * its name, and that the record leads to its bases.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/core/cmdtarget.h"
#include "platform/afx/core/object_testing.h"

namespace {

class CCreatable : public CCmdTarget {
  DECLARE_DYNCREATE(CCreatable)
};
IMPLEMENT_DYNCREATE(CCreatable, CCmdTarget)

TEST(RuntimeClass, CreatesByRecordAndByNameAndKnowsItsBases) {
  // The caller owns what CreateObject returns, so a unique_ptr holds it and deletes it.
  std::unique_ptr<CObject> byRecord(RUNTIME_CLASS(CCreatable)->CreateObject());
  ASSERT_NE(byRecord, nullptr);
  EXPECT_TRUE(byRecord->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_TRUE(byRecord->IsKindOf(RUNTIME_CLASS(CObject)));

  std::unique_ptr<CObject> byName(platform::CreateObjectNamed("CCreatable"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->GetRuntimeClass(), RUNTIME_CLASS(CCreatable));

  EXPECT_EQ(platform::CreateObjectNamed("CCmdTarget"), nullptr);  // not dynamically creatable
  EXPECT_EQ(platform::CreateObjectNamed("NoSuchClass"), nullptr);
}

}  // namespace
