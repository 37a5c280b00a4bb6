#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layering/SourceRoot.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

// The optional features are macros of one generated header. A file that tests one without
// including that header compiles all the same and silently drops the code behind the test, so
// every file that branches on a feature must include it.
std::vector<std::string> FilesThatTestAFeatureWithoutItsHeader(const fs::path& root) {
  static const std::regex featureTest(R"(^\s*#\s*(if|ifdef|ifndef|elif)\b.*\bVANTOREL_(DEV_TOOLS|HAS_SDL)\b)");
  static const std::regex featureHeader(R"(^\s*#\s*include\s+"platform/BuildFeatures\.hpp")");
  std::vector<std::string> missing;
  for (const char* top : {"platform", "app_core", "persistence", "services", "battle", "economy", "stages",
                          "presentation", "battle_view", "meta_view", "qa_tools", "game", "apps", "tests", "bench",
                          "tools"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
      std::ifstream in(entry.path());
      bool tests = false;
      bool includes = false;
      for (std::string line; std::getline(in, line);) {
        tests = tests || std::regex_search(line, featureTest);
        includes = includes || std::regex_search(line, featureHeader);
      }
      if (tests && !includes) missing.push_back(fs::relative(entry.path(), root).generic_string());
    }
  }
  return missing;
}

TEST(BuildFeatures, EveryFileThatTestsAFeatureIncludesTheFeatureHeader) {
  const std::vector<std::string> missing = FilesThatTestAFeatureWithoutItsHeader(SourceRoot());
  std::ostringstream list;
  for (const std::string& file : missing) list << file << "\n";
  EXPECT_TRUE(missing.empty()) << "include \"platform/BuildFeatures.hpp\" in:\n" << list.str();
}

}  // namespace
}  // namespace Vantorel::Testing::Layering
