#pragma once

#include <filesystem>
#include <string>

namespace Vantorel::Testing::Layering {

// A C++ source or header, by its extension: what the layering and namespace scans read.
bool IsSourceFile(const std::filesystem::path& path);

// Writes a file of a scratch tree, making its folders: the scans' own tests plant files with it.
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace Vantorel::Testing::Layering
