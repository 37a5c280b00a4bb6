#include "qa_tools/clickup/records/StatusDefinition.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

StatusDefinition StatusDefinition::FromJson(const nlohmann::json& json) {
  return {Text(json, "status"), Text(json, "type"), Int(json, "orderindex"), Text(json, "color")};
}

std::vector<std::string> StatusNames(const std::vector<StatusDefinition>& statuses) {
  std::vector<std::string> names;
  names.reserve(statuses.size());
  for (const auto& status : statuses) names.push_back(status.status);
  return names;
}

}  // namespace QATools::ClickUp
