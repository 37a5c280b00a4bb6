#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "qa_tools/clickup/records/Board.hpp"
#include "qa_tools/clickup/records/ParentInfo.hpp"
#include "qa_tools/clickup/records/StatusDefinition.hpp"

namespace QATools::ClickUp {

struct Space;

struct Folder {
  std::string id, name;
  int32_t orderindex = 0;
  bool override_statuses = false;
  bool hidden = false;
  ParentSpaceInfo space;
  int32_t task_count = 0;
  std::vector<Board> lists;
  std::vector<StatusDefinition> statuses;

  // Set by Spaces::PrepareData.
  const Space* ParentSpace = nullptr;

  // Its own statuses when it has some and overrides its space's, otherwise its space's.
  std::vector<std::string> GetStatusesNames() const;

  static Folder FromJson(const nlohmann::json& json);
};

// The answer of a space's folder read.
struct Folders {
  std::vector<Folder> folders;
  static Folders FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
