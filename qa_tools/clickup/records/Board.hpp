#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "qa_tools/clickup/records/ParentInfo.hpp"
#include "qa_tools/clickup/records/StatusDefinition.hpp"

namespace QATools::ClickUp {

struct Folder;
struct Space;

// One list of the tracker, where tasks are created.
struct Board {
  std::string id, name;
  int32_t orderindex = 0;
  int32_t task_count = 0;
  ParentFolderInfo folder;
  ParentSpaceInfo space;
  // None when the answer has no status list; an empty list is a list.
  std::optional<std::vector<StatusDefinition>> statuses;
  bool archived = false;
  std::string permission_level;

  // Links within one Spaces tree, set by Spaces::PrepareData; ParentFolder stays null for a list
  // outside any folder.
  const Space* ParentSpace = nullptr;
  const Folder* ParentFolder = nullptr;

  // Its own statuses when it has a list (also an empty one), else its folder's, else its space's.
  std::vector<std::string> GetStatusesNames() const;
  // Those of its space.
  std::vector<std::string> GetPriorities() const;

  static Board FromJson(const nlohmann::json& json);
};

// The answer of the list reads.
struct Lists {
  std::vector<Board> lists;
  static Lists FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
