#pragma once

#include <filesystem>
#include <string_view>

namespace Vantorel::Testing {

// The data folder of one test program's sources: tests/<program>/data.
std::filesystem::path TestDataDir(std::string_view program);

}  // namespace Vantorel::Testing
