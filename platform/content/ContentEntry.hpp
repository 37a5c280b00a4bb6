#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// One indexed content file: what its header says, and its parsed contents.
struct ContentEntry {
  std::string path;     // relative to the content root, '/' separated, with the extension
  std::string type;     // "$type"
  std::string address;  // "address"; empty when it has none
  std::string name;     // "name", or the file name without extension
  std::vector<std::string> labels;
  std::shared_ptr<const nlohmann::json> json;
};

}  // namespace Engine
