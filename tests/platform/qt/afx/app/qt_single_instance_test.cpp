// The paths a later start hands to the first travel as file URIs: every byte of a name arrives
// as it left, whatever its encoding, and what is not a local file is refused.
#include "platform/qt/afx/app/qt_single_instance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::qt::FileUriOfPath;
using platform::qt::PathOfFileUri;

TEST(SingleInstanceUris, EveryPathTravelsAsAFileUriAndComesBackByteForByte) {
  struct Case {
    std::string path;
    std::string uri;
  } cases[] = {
      {"/tmp/board.lif", "file:///tmp/board.lif"},
      {"/home/a b/Sort 1.sor", "file:///home/a%20b/Sort%201.sor"},
      {"/x/100%#?.lif", "file:///x/100%25%23%3F.lif"},
      {std::string("/x/\xFF\xFE latin.lif"), "file:///x/%FF%FE%20latin.lif"},
      {"/x/gr\xC3\xBC\xC3\x9F.lif", "file:///x/gr%C3%BC%C3%9F.lif"},
      {"/x/a\nb", "file:///x/a%0Ab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUriOfPath(c.path), c.uri);
    EXPECT_EQ(PathOfFileUri(c.uri), c.path) << c.uri;
  }
}

TEST(SingleInstanceUris, OnlyLocalFileUrisGivePaths) {
  struct Case {
    const char* uri;
    const char* path;  // null: refused
  } cases[] = {
      {"file:///a/b.lif", "/a/b.lif"},
      {"file://localhost/a/b.lif", "/a/b.lif"},
      {"file:///a/%41%62.lif", "/a/Ab.lif"},
      {"file://otherhost/a/b.lif", nullptr},
      {"http://example.org/b.lif", nullptr},
      {"b.lif", nullptr},
      {"file:", nullptr},
      {"file:///a/%4", nullptr},
      {"file:///a/%zz", nullptr},
      {"file:///a/%00b", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> path = PathOfFileUri(c.uri);
    EXPECT_EQ(path.value_or("(refused)"), c.path ? c.path : "(refused)") << c.uri;
  }
}

}  // namespace
