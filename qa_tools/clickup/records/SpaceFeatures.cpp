#include "qa_tools/clickup/records/SpaceFeatures.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

namespace {

template <class T>
std::optional<T> Optional(const nlohmann::json& json, const char* key) {
  if (!json.is_object() || !json.contains(key) || !json.at(key).is_object()) return std::nullopt;
  return T::FromJson(json.at(key));
}

}  // namespace

DueDateFeature DueDateFeature::FromJson(const nlohmann::json& json) {
  return {Bool(json, "enabled"), Bool(json, "start_date"), Bool(json, "remap_due_dates"),
          Bool(json, "remap_closed_due_date")};
}

FlagFeature FlagFeature::FromJson(const nlohmann::json& json) { return {Bool(json, "enabled")}; }

PriorityDefinition PriorityDefinition::FromJson(const nlohmann::json& json) {
  return {Text(json, "priority"), Text(json, "color"), Text(json, "id"), Int(json, "orderindex")};
}

PriorityFeature PriorityFeature::FromJson(const nlohmann::json& json) {
  PriorityFeature feature;
  feature.enabled = Bool(json, "enabled");
  if (json.contains("priorities") && json.at("priorities").is_array())
    feature.priorities = List<PriorityDefinition>(json, "priorities", &PriorityDefinition::FromJson);
  return feature;
}

SpaceFeatures SpaceFeatures::FromJson(const nlohmann::json& json) {
  SpaceFeatures features;
  features.due_dates = Optional<DueDateFeature>(json, "due_dates");
  features.time_tracking = Optional<FlagFeature>(json, "time_tracking");
  features.tags = Optional<FlagFeature>(json, "tags");
  features.time_estimates = Optional<FlagFeature>(json, "time_estimates");
  features.checklists = Optional<FlagFeature>(json, "checklists");
  features.custom_fields = Optional<FlagFeature>(json, "custom_fields");
  features.remap_dependencies = Optional<FlagFeature>(json, "remap_dependencies");
  features.dependency_warning = Optional<FlagFeature>(json, "dependency_warning");
  features.portfolios = Optional<FlagFeature>(json, "portfolios");
  features.priorities = Optional<PriorityFeature>(json, "priorities");
  return features;
}

}  // namespace QATools::ClickUp
