#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QATools::ClickUp {

struct DueDateFeature {
  bool enabled = false, start_date = false, remap_due_dates = false, remap_closed_due_date = false;
  static DueDateFeature FromJson(const nlohmann::json& json);
};

struct FlagFeature {
  bool enabled = false;
  static FlagFeature FromJson(const nlohmann::json& json);
};

struct PriorityDefinition {
  std::string priority, color, id;
  int32_t orderindex = 0;
  static PriorityDefinition FromJson(const nlohmann::json& json);
};

struct PriorityFeature {
  bool enabled = false;
  // None when the answer has no list.
  std::optional<std::vector<PriorityDefinition>> priorities;
  static PriorityFeature FromJson(const nlohmann::json& json);
};

// What a space has switched on; a feature the answer leaves out is none.
struct SpaceFeatures {
  std::optional<DueDateFeature> due_dates;
  std::optional<FlagFeature> time_tracking, tags, time_estimates, checklists, custom_fields, remap_dependencies,
      dependency_warning, portfolios;
  std::optional<PriorityFeature> priorities;
  static SpaceFeatures FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
