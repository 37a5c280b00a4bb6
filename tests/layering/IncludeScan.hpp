#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantorel::Testing::Layering {

// An include that crosses a forbidden edge between top-level folders.
struct ForbiddenInclude {
  std::string file;      // relative to the source root, with '/'
  int line = 0;          // 1-based
  std::string from;      // the file's top-level folder, or its sub-folder for an edge inside the battle or the engine
  std::string to;        // the included header's, named the same way
  std::string included;  // the header as written

  // battle/units/BoardUnit.cpp:22: battle may not include stages: #include "stages/cards/UnitCard.hpp"
  // battle/cards/UnitCard.cpp:9: battle/cards may not include battle/units: #include "battle/units/BoardUnit.hpp"
  // platform/loop/Application.cpp:8: platform/loop may not include platform/core: #include "platform/core/AppInfo.hpp"
  std::string Describe() const;
};

struct ScanResult {
  int filesScanned = 0;
  std::vector<ForbiddenInclude> forbidden;
};

// Reads every source and header under the layered top-level folders of `root` that exist and
// checks each of its #include lines against the allowed edges.
ScanResult ScanLayeredFolders(const std::filesystem::path& root);

}  // namespace Vantorel::Testing::Layering
