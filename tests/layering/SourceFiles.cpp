/*
 * Decides by extension what the scans read, and plants files for their tests.
 */
#include "tests/layering/SourceFiles.hpp"

#include <fstream>
#include <set>

namespace Vantorel::Testing::Layering {

bool IsSourceFile(const std::filesystem::path& path) {
  static const std::set<std::string> extensions = {".cpp", ".hpp", ".h", ".inl", ".ipp"};
  return extensions.contains(path.extension().string());
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // function returns.
  std::ofstream(file) << text;
}

}  // namespace Vantorel::Testing::Layering
