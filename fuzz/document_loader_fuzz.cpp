// The document loader under arbitrary bytes, on the road File > Open takes: the bytes become a
// file, which a new document opens through CDocument::OnOpenDocument. Whatever the file holds,
// the open must end without a crash, a hang or a sanitizer report, and as the format says:
//   - an empty file opens as a fresh document, with no message;
//   - a file shorter than the format fails with one message and leaves no contents;
//   - a file of the format's length or longer opens, and saving it gives back its first bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "doc/kestrune_doc.h"
#include "platform/afx/dialogs/message_box_testing.h"

namespace {

constexpr std::size_t kFileSize = 4 * 3 + 4 * CKestruneDoc::VALUE_COUNT + CKestruneDoc::CELL_COUNT + 4;

std::filesystem::path g_folder;
int g_boxes = 0;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "document loader: %s\n", what);
  std::abort();
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  g_folder = pattern;
  std::atexit(&RemoveFolder);
  platform::SetMessageBoxHandlerForTesting([](const MessageBoxCall&) {
    ++g_boxes;
    return IDOK;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path input = g_folder / "input.lif";
  const std::filesystem::path saved = g_folder / "saved.lif";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  std::unique_ptr<CObject> object(RUNTIME_CLASS(CKestruneDoc)->CreateObject());
  auto* doc = static_cast<CKestruneDoc*>(object.get());
  g_boxes = 0;
  const BOOL opened = doc->OnOpenDocument(input.c_str());
  if (size > 0 && size < kFileSize) {
    Check(!opened, "a short file opened");
    Check(g_boxes == 1, "a short file gave no single message");
    return 0;
  }
  Check(opened, "a file of the format's length or an empty one did not open");
  Check(g_boxes == 0, "an open that succeeded showed a message");
  if (size == 0) return 0;
  Check(doc->OnSaveDocument(saved.c_str()), "an opened file could not be saved");
  const std::vector<std::uint8_t> written = ReadAll(saved);
  Check(written == std::vector<std::uint8_t>(data, data + kFileSize), "saving changed the fields read");
  return 0;
}
