#pragma once

#include <filesystem>

namespace Vantorel::Testing::Layering {

// The top of the source tree this program was built from.
std::filesystem::path SourceRoot();

}  // namespace Vantorel::Testing::Layering
