#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QATools::ClickUp {

struct TeamUser {
  std::string id, username, email, color, profilePicture, initials;
  int32_t role = 0;
  static TeamUser FromJson(const nlohmann::json& json);
};

struct TeamMember {
  TeamUser user;
  static TeamMember FromJson(const nlohmann::json& json);
};

struct TeamRole {
  int32_t id = 0;
  std::string name;
  bool custom = false;
  int32_t inherited_role = 0;
  static TeamRole FromJson(const nlohmann::json& json);
};

struct Team {
  std::string id, name, color;
  nlohmann::json avatar;
  std::vector<TeamMember> members;
  std::vector<TeamRole> roles;
  static Team FromJson(const nlohmann::json& json);
};

// The answer of "/team": the teams the token may see.
struct Teams {
  std::vector<Team> teams;
  static Teams FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
