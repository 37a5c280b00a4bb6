#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "qa_tools/clickup/records/Board.hpp"
#include "qa_tools/clickup/records/Folder.hpp"
#include "qa_tools/clickup/records/SpaceFeatures.hpp"
#include "qa_tools/clickup/records/StatusDefinition.hpp"

namespace QATools::ClickUp {

struct Space {
  std::string id, name;
  std::vector<StatusDefinition> statuses;
  bool multiple_assignees = false;
  std::optional<SpaceFeatures> features;

  // Filled from the folder and folderless-list reads, not from the space's own answer.
  std::vector<Folder> Folders;
  std::vector<Board> RootLists;

  std::vector<std::string> GetStatusesNames() const;
  // The names of its priorities in order; none when it has no priority feature or list.
  std::vector<std::string> GetPriorities() const;

  static Space FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
