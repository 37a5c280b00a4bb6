#include "qa_tools/clickup/records/Teams.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

TeamUser TeamUser::FromJson(const nlohmann::json& json) {
  return {Text(json, "id"),    Text(json, "username"),       Text(json, "email"),
          Text(json, "color"), Text(json, "profilePicture"), Text(json, "initials"),
          Int(json, "role")};
}

TeamMember TeamMember::FromJson(const nlohmann::json& json) { return {TeamUser::FromJson(Object(json, "user"))}; }

TeamRole TeamRole::FromJson(const nlohmann::json& json) {
  return {Int(json, "id"), Text(json, "name"), Bool(json, "custom"), Int(json, "inherited_role")};
}

Team Team::FromJson(const nlohmann::json& json) {
  return {Id(json, "id", "team"),
          Text(json, "name"),
          Text(json, "color"),
          Any(json, "avatar"),
          List<TeamMember>(json, "members", &TeamMember::FromJson),
          List<TeamRole>(json, "roles", &TeamRole::FromJson)};
}

Teams Teams::FromJson(const nlohmann::json& json) { return {List<Team>(json, "teams", &Team::FromJson)}; }

}  // namespace QATools::ClickUp
