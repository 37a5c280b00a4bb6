#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace QATools::ClickUp {

// The space, folder or list a record names as its parent.
struct ParentSpaceInfo {
  std::string id, name;
  bool access = false;
  static ParentSpaceInfo FromJson(const nlohmann::json& json);
};

struct ParentFolderInfo {
  std::string id, name;
  bool access = false, hidden = false;
  static ParentFolderInfo FromJson(const nlohmann::json& json);
};

struct SimpleParentInfo {
  std::string id;
  static SimpleParentInfo FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
