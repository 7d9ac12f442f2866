// --help and --version, answered from the program's own resources.
#include "platform/afx/app/start_options.h"

#include <string>
#include <string_view>

#include "platform/afx/resources/framework_strings.h"
#include "platform/afx/resources/resources.h"

namespace {

// The version block's id, as the platform's resource compiler numbers it.
constexpr UINT kVersionBlockId = 1;

std::string ProgramName(int argc, char** argv) {
  std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  // Without a '/', find_last_of gives npos, and npos + 1 wraps to 0, so "life" stays whole while
  // "/usr/bin/life" becomes "life". A path that ends in '/' leaves nothing and falls back to
  // "program".
  program = program.substr(program.find_last_of('/') + 1);
  return program.empty() ? "program" : program;
}

std::string Title(const std::string& program) {
  CString title;
  // An empty title string counts as missing, so the answer always starts with some name.
  return AfxLoadString(AFX_IDS_APP_TITLE, title) && !title.IsEmpty() ? title.str() : program;
}

std::string Version() {
  const platform::VersionInfo* info = platform::detail::RegisteredVersionInfo(kVersionBlockId);
  if (info == nullptr) return "(no version)";
  std::string text;
  // text is empty only before the first part, so the dots fall between parts: 1, 2 and 0 give
  // "1.2.0".
  for (WORD part : info->productVersion) text += (text.empty() ? "" : ".") + std::to_string(part);
  return text;
}

void WriteHelp(const std::string& program, std::ostream& out) {
  out << "Usage: " << program << " [FILE...]\n"
      << "       " << program << " /p FILE\n"
      << "       " << program << " /pt FILE PRINTER DRIVER PORT\n"
      << "\n"
      << "Opens each FILE as a document of its own. While the program runs in this session, a\n"
      << "second start hands its files to the running one and ends.\n"
      << "\n"
      << "  /p FILE      print FILE on the default printer and end\n"
      << "  /pt FILE PRINTER DRIVER PORT\n"
      << "               print FILE on the printer named and end\n"
      << "  --help       show this help and end\n"
      << "  --version    show the version and end\n"
      << "\n"
      << "The toolkit's own options, such as -platform NAME and -display DISPLAY, are accepted too.\n";
}

}  // namespace

std::optional<int> AfxAnswerStartOption(int argc, char** argv, std::ostream& out) {
  bool help = false, version = false;
  // The whole command line is scanned before anything is written, so the order of the options does
  // not matter: "--version --help" writes the help. Only exact matches count.
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    const std::string_view arg = argv[i];
    help = help || arg == "--help";
    version = version || arg == "--version";
  }
  if (!help && !version) return std::nullopt;
  const std::string program = ProgramName(argc, argv);
  if (help)
    WriteHelp(program, out);
  else
    out << Title(program) << ' ' << Version() << '\n';
  // The answer has left the stream's buffer before the caller gets the status.
  out.flush();
  return 0;
}
