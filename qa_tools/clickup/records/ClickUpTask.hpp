#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qa_tools/clickup/records/ParentInfo.hpp"
#include "qa_tools/clickup/records/StatusDefinition.hpp"

namespace QATools::ClickUp {

struct TaskUser {
  std::string id, username, color, profilePicture;
  static TaskUser FromJson(const nlohmann::json& json);
};

// The answer of a task creation.
struct ClickUpTask {
  std::string id, name;
  StatusDefinition status;
  std::string orderindex, date_created, date_updated;
  nlohmann::json date_closed;
  TaskUser creator;
  std::vector<nlohmann::json> assignees, checklists, tags;
  nlohmann::json parent, priority, due_date, start_date, time_estimate, time_spent;
  SimpleParentInfo list, folder, space;
  std::string url;

  static ClickUpTask FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
