#include "tests/layering/IncludeScan.hpp"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "tests/layering/AllowedIncludes.hpp"
#include "tests/layering/SourceFiles.hpp"
#include "tests/layering/SystemHeaders.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

// Both spellings: the tree's root is on the include path, so <battle/...> would reach the
// same header as "battle/...".
const std::regex& IncludeLine() {
  static const std::regex pattern(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  return pattern;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

void ScanFile(const fs::path& root, const fs::path& file, ScanResult& result) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const std::string relative = fs::relative(file, root).generic_string();
  const std::string from = LayerOf(relative);
  std::string text;
  int lineNumber = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    std::smatch match;
    if (!std::regex_search(text, match, IncludeLine())) continue;
    const std::string included = match[1].str();
    if (IsSystemHeader(included)) {
      if (!MayIncludeSystemHeaders(relative))
        result.forbidden.push_back({relative, lineNumber, TopFolder(from), "SDL, curl or POSIX headers", included});
      continue;
    }
    if (included.find('/') == std::string::npos) continue;
    const std::string to = LayerOf(included);
    if (MayInclude(from, to)) continue;
    // An edge between top-level folders is named by them; one inside the battle, the battle
    // screen or the engine, or into a part of the battle its caller may not see, by the sub-folders.
    const std::string fromTop = TopFolder(from);
    const std::string toTop = TopFolder(to);
    const bool topEdge = fromTop != toTop && !MayInclude(fromTop, toTop);
    result.forbidden.push_back({relative, lineNumber, topEdge ? fromTop : from, topEdge ? toTop : to, included});
  }
  ++result.filesScanned;
}

}  // namespace

std::string ForbiddenInclude::Describe() const {
  return file + ":" + std::to_string(line) + ": " + from + " may not include " + to + ": #include \"" + included + "\"";
}

ScanResult ScanLayeredFolders(const fs::path& root) {
  ScanResult result;
  for (const std::string& folder : LayeredFolders()) {
    const fs::path top = root / folder;
    if (!fs::is_directory(top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    }
    // Directory order differs between file systems; the report should not.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) ScanFile(root, file, result);
  }
  return result;
}

}  // namespace Vantorel::Testing::Layering
