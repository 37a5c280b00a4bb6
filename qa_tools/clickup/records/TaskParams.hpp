#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QATools::ClickUp {

// The body of a task creation. Written with its fields in this order, an absent value as null.
struct TaskParams {
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<std::string> markdown_description;
  std::vector<std::string> tags;
  std::optional<std::string> status;
  int32_t priority = 0;

  // The JSON text (UTF-8), fields in declaration order.
  std::string ToJsonText() const;
};

}  // namespace QATools::ClickUp
