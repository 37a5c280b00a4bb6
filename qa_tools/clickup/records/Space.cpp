#include "qa_tools/clickup/records/Space.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

std::vector<std::string> Space::GetStatusesNames() const { return StatusNames(statuses); }

std::vector<std::string> Space::GetPriorities() const {
  std::vector<std::string> names;
  if (!features || !features->priorities || !features->priorities->priorities) return names;
  for (const auto& priority : *features->priorities->priorities) names.push_back(priority.priority);
  return names;
}

Space Space::FromJson(const nlohmann::json& json) {
  Space space;
  space.id = Id(json, "id", "space");
  space.name = Text(json, "name");
  space.statuses = List<StatusDefinition>(json, "statuses", &StatusDefinition::FromJson);
  space.multiple_assignees = Bool(json, "multiple_assignees");
  if (json.contains("features") && json.at("features").is_object())
    space.features = SpaceFeatures::FromJson(json.at("features"));
  return space;
}

}  // namespace QATools::ClickUp
