#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {

// A content root of a test's own, filled file by file.
class ContentFolder {
 public:
  const std::filesystem::path& Root() const { return folder_.Path(); }

  void Write(const std::string& relativePath, const std::string& json) {
    const std::filesystem::path file = folder_.Path() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

 private:
  TempFolder folder_;
};

}  // namespace Vantorel::Testing
