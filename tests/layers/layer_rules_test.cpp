// The layers as the build draws them, checked on the sources: Qt appears only in the platform's
// backend (platform/qt/), the portable platform includes no program code, each part of the
// program includes only the parts below it, and within the portable platform each folder includes
// only itself and the folders below it. The portable platform reaches the toolkit through
// its backend interfaces alone: only mains install a backend, only the backends name the whole
// of it, the program defines none of the tests' hooks, and tests reach the Qt backend's
// widgets only from its own test folder. A rule broken here would compile today and bind the
// layers together tomorrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
  std::string file;  // relative to the repository root
  int line;
  std::string target;  // what is included, as written between the quotes or brackets
};

// The path of an #include line, as written between its quotes or angle brackets.
std::optional<std::string> IncludedPath(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_of("<\"", at + 7);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t end = line.find_first_of(">\"", at + 1);
  if (end == std::string::npos) return std::nullopt;
  return line.substr(at + 1, end - at - 1);
}

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

// The product's parts (everything but tests/, bench/, fuzz/ and build trees).
const std::vector<const char*> kProduct = {"platform", "app", "doc", "patterns", "draw", "view", "res", "cli"};
// Everything that may make a program: the product and what tests and measures it.
const std::vector<const char*> kEverything = {"platform", "app", "doc",   "patterns", "draw", "view",
                                              "res",      "cli", "tests", "bench",    "fuzz"};

struct Source {
  std::string file;  // relative to the repository root
  std::vector<std::string> lines;
};

std::vector<Source> SourcesOf(const std::vector<const char*>& parts) {
  const fs::path root = KESTRUNE_SOURCE_DIR;
  std::vector<Source> sources;
  for (const char* part : parts) {
    if (!fs::exists(root / part)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / part)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      Source source{fs::relative(entry.path(), root).generic_string(), {}};
      std::ifstream in(entry.path());
      for (std::string text; std::getline(in, text);) source.lines.push_back(text);
      sources.push_back(std::move(source));
    }
  }
  return sources;
}

std::vector<Include> IncludesOf(const std::vector<const char*>& parts) {
  std::vector<Include> includes;
  for (const Source& source : SourcesOf(parts))
    for (std::size_t i = 0; i < source.lines.size(); ++i)
      if (std::optional<std::string> target = IncludedPath(source.lines[i]))
        includes.push_back({source.file, int(i + 1), *target});
  return includes;
}

// Every #include of the product's sources.
std::vector<Include> ProductIncludes() { return IncludesOf(kProduct); }

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Qt's headers are named after their classes (<QWidget>) or sit in its module folders (<QtCore/...>).
bool IsQt(const std::string& target) {
  const bool classHeader = target.size() > 1 && target[0] == 'Q' &&
                           std::isupper(static_cast<unsigned char>(target[1])) &&
                           target.find_first_of("./") == std::string::npos;
  return classHeader || StartsWith(target, "Qt") || StartsWith(target, "platform/qt/");
}

// The part a file or an included path belongs to: its first folder, with platform's backend apart.
std::string PartOf(const std::string& path) {
  if (StartsWith(path, "platform/qt/")) return "platform/qt";
  return path.substr(0, path.find('/'));
}

// What each part may include besides the standard library and itself. The program's resource ids
// (res/resource.h) are named wherever a command or a resource is.
struct Rule {
  const char* part;
  std::vector<std::string> allowed;
};
const std::vector<Rule> kRules = {
    {"platform", {"platform"}},
    {"platform/qt", {"platform", "platform/qt"}},
    {"doc", {"platform", "res/resource.h"}},
    {"patterns", {"platform", "doc"}},
    {"draw", {"platform", "doc"}},
    {"view", {"platform", "doc", "draw", "res/resource.h"}},
    {"res", {"platform"}},
    {"app", {"platform", "doc", "patterns", "draw", "view", "res"}},
    {"cli", {"platform", "doc", "patterns", "draw", "view", "res"}},
};

bool Allowed(const Rule& rule, const std::string& target) {
  const std::string part = PartOf(target);
  if (part == rule.part) return true;
  for (const std::string& allowed : rule.allowed)
    if (allowed == target || allowed == part) return true;
  return false;
}

// The portable platform's folders from the bottom up. A folder includes only itself and the
// folders before it here; the backend (platform/qt) stands beside them all and is not in the order.
const std::vector<std::string> kPlatformOrder = {
    "platform/win32",         "platform/gdi",        "platform/ddraw",      "platform/afx/core",
    "platform/afx/resources", "platform/afx/files",  "platform/afx/frames", "platform/afx/bars",
    "platform/afx/dialogs",   "platform/afx/docmgr", "platform/afx/app",    "platform/afx/print",
    "platform/afx/backend",
};

// The folder of the portable platform a path lies in ("platform/gdi", "platform/afx/frames"), or
// nothing for a path outside it (the backend included).
std::optional<std::string> PlatformFolderOf(const std::string& path) {
  if (!StartsWith(path, "platform/") || StartsWith(path, "platform/qt/")) return std::nullopt;
  const std::size_t first = path.find('/', std::string("platform/").size());
  if (first == std::string::npos) return std::nullopt;  // a file of platform/ itself
  std::string folder = path.substr(0, first);
  if (folder != "platform/afx") return folder;
  const std::size_t second = path.find('/', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return path.substr(0, second);
}

// The folder's place in kPlatformOrder, or nothing for a folder that is not in it.
std::optional<std::size_t> PlaceOf(const std::string& folder) {
  const auto at = std::find(kPlatformOrder.begin(), kPlatformOrder.end(), folder);
  if (at == kPlatformOrder.end()) return std::nullopt;
  return std::size_t(at - kPlatformOrder.begin());
}

std::string Where(const Include& include) {
  return include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}

TEST(Layers, QtIsIncludedOnlyByThePlatformsBackend) {
  const std::vector<Include> includes = ProductIncludes();
  ASSERT_FALSE(includes.empty()) << "no sources found under " << KESTRUNE_SOURCE_DIR;
  for (const Include& include : includes)
    if (IsQt(include.target) && PartOf(include.file) != "platform/qt") ADD_FAILURE() << Where(include);
}

TEST(Layers, EachPartIncludesOnlyThePartsBelowIt) {
  for (const Include& include : ProductIncludes()) {
    if (include.target.find('/') == std::string::npos) continue;  // the standard library and Qt's flat headers
    if (IsQt(include.target) && !StartsWith(include.target, "platform/qt/")) continue;  // the rule above
    const std::string part = PartOf(include.file);
    const auto rule = std::find_if(kRules.begin(), kRules.end(), [&](const Rule& r) { return part == r.part; });
    if (rule == kRules.end()) {
      ADD_FAILURE() << include.file << " is in no layer";
      continue;
    }
    // Headers of the system (sys/stat.h, gtest/gtest.h...) name no part of the repository.
    if (!fs::exists(fs::path(KESTRUNE_SOURCE_DIR) / include.target)) continue;
    if (!Allowed(*rule, include.target)) ADD_FAILURE() << Where(include);
  }
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Mentions(const std::string& line, const std::string& name) { return line.find(name) != std::string::npos; }

// The aggregate backend is named by the backends (the Qt one, the tests' decorator) and by the
// mains that install one, never by the portable areas, which each reach their own interface.
TEST(Layers, OnlyBackendsAndMainsNameTheWholeBackend) {
  const std::string aggregate = "platform/afx/backend/backend.h";
  for (const Include& include : IncludesOf(kEverything)) {
    if (include.target != aggregate) continue;
    const bool allowed = StartsWith(include.file, "platform/afx/backend/") ||
                         StartsWith(include.file, "platform/qt/") || StartsWith(include.file, "tests/support/") ||
                         StartsWith(include.file, "tests/platform/");
    if (!allowed) ADD_FAILURE() << Where(include);
  }
}

// A backend is installed where a program starts (its main, the platform's entries, a fuzzer's
// initialisation) or by the installers themselves; nowhere else does a backend change under the
// code that uses it.
TEST(Layers, OnlyMainsInstallTheBackend) {
  const std::vector<std::string> entries = {"int main(", "int AfxWinMain(", "int AfxConsoleMain(",
                                            "LLVMFuzzerInitialize("};
  const std::vector<std::string> installers = {"platform/afx/backend/backend.", "tests/support/test_backend."};
  int installing = 0;
  for (const Source& source : SourcesOf(kEverything)) {
    if (StartsWith(source.file, "tests/layers/")) continue;  // names them in its rules
    if (std::any_of(installers.begin(), installers.end(),
                    [&](const std::string& i) { return StartsWith(source.file, i); }))
      continue;
    bool installs = false, entry = false;
    for (const std::string& line : source.lines) {
      installs = installs || Mentions(line, "InstallBackend(") || Mentions(line, "BackendInstallation ");
      entry =
          entry || std::any_of(entries.begin(), entries.end(), [&](const std::string& e) { return Mentions(line, e); });
    }
    if (!installs) continue;
    ++installing;
    EXPECT_TRUE(entry) << source.file << " installs a backend but is no program's entry";
  }
  EXPECT_GT(installing, 0) << "no main installs a backend";
}

// The tests' hooks (fault injection, observers, the queries of what is alive) are defined only in
// *_testing.cpp files, which only test programs link.
TEST(Layers, TheProgramDefinesNoTestHook) {
  for (const Source& source : SourcesOf(kProduct)) {
    if (!EndsWith(source.file, ".cpp") || EndsWith(source.file, "_testing.cpp")) continue;
    for (std::size_t i = 0; i < source.lines.size(); ++i) {
      const std::string& line = source.lines[i];
      // A definition starts at the left margin; a call or a declaration does not define one.
      if (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) || StartsWith(line, "//")) continue;
      const std::size_t name = line.find("ForTesting(");
      if (name != std::string::npos && !EndsWith(line, ";"))
        ADD_FAILURE() << source.file << ":" << i + 1 << " defines " << line;
    }
  }
}

// Tests reach the Qt backend's widgets only from the backend's own test folder; the test support
// (the tests' backend) may name the Qt backend it decorates.
TEST(Layers, OnlyTheBackendsTestsIncludeItsHeaders) {
  for (const Include& include : IncludesOf({"tests"})) {
    if (!StartsWith(include.target, "platform/qt/")) continue;
    if (StartsWith(include.file, "tests/platform/qt/") || StartsWith(include.file, "tests/support/")) continue;
    ADD_FAILURE() << Where(include);
  }
}

TEST(Layers, PlatformFoldersOfTheOrderAreThoseOfTheTree) {
  // Every folder of the order holds sources, and every portable source lies in a folder of the order.
  const fs::path root = KESTRUNE_SOURCE_DIR;
  for (const std::string& folder : kPlatformOrder) EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
  for (const Include& include : ProductIncludes()) {
    if (!StartsWith(include.file, "platform/") || StartsWith(include.file, "platform/qt/")) continue;
    const std::optional<std::string> folder = PlatformFolderOf(include.file);
    if (!folder || !PlaceOf(*folder)) ADD_FAILURE() << include.file << " is in no folder of the platform's order";
  }
}

TEST(Layers, PlatformFolderOfAPath) {
  const struct {
    const char* path;
    std::optional<std::string> folder;
  } cases[] = {
      {"platform/win32/window.h", "platform/win32"},
      {"platform/gdi/dc.h", "platform/gdi"},
      {"platform/afx/frames/wnd.h", "platform/afx/frames"},
      {"platform/afx/print/print_preview.h", "platform/afx/print"},
      {"platform/qt/afx/frames/qt_mdi.cpp", std::nullopt},
      {"platform/CMakeLists.txt", std::nullopt},
      {"view/kestrune_view.h", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PlatformFolderOf(c.path), c.folder) << c.path;
}

TEST(Layers, EachPlatformFolderIncludesOnlyItselfAndTheFoldersBelowIt) {
  for (const Include& include : ProductIncludes()) {
    const std::optional<std::string> from = PlatformFolderOf(include.file);
    const std::optional<std::string> to = PlatformFolderOf(include.target);
    if (!from || !to) continue;  // outside the portable platform; the rules above hold there
    const std::optional<std::size_t> fromPlace = PlaceOf(*from);
    const std::optional<std::size_t> toPlace = PlaceOf(*to);
    if (!fromPlace || !toPlace) continue;  // a folder in no place fails the test above
    if (*toPlace > *fromPlace) ADD_FAILURE() << Where(include) << ": " << *to << " lies above " << *from;
  }
}

}  // namespace
