#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QATools::ClickUp {

// One status a task can have on a board, space or folder.
struct StatusDefinition {
  std::string status, type;
  int32_t orderindex = 0;
  std::string color;
  static StatusDefinition FromJson(const nlohmann::json& json);
};

// The `status` texts in order.
std::vector<std::string> StatusNames(const std::vector<StatusDefinition>& statuses);

}  // namespace QATools::ClickUp
