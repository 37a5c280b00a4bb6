#include "tests/support/TestPaths.hpp"

namespace Vantorel::Testing {

// Only this file carries the source path, so a checkout elsewhere changes one object file.
std::filesystem::path TestDataDir(std::string_view program) {
  return std::filesystem::path(VANTOREL_TESTS_SOURCE_DIR) / program / "data";
}

}  // namespace Vantorel::Testing
