#include "tests/layering/SourceRoot.hpp"

namespace Vantorel::Testing::Layering {

// Only this file carries the source path, so a checkout elsewhere changes one object file.
std::filesystem::path SourceRoot() { return std::filesystem::path(VANTOREL_SOURCE_DIR); }

}  // namespace Vantorel::Testing::Layering
