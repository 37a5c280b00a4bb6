#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// Readers for the members of the graph asset's objects. Editor-only members may be missing;
// a member present with the wrong JSON type is always an error naming where it was found.
namespace Vantorel::GraphJson {

[[noreturn]] inline void Fail(const std::string& where, const std::string& problem) {
  throw std::invalid_argument("Behaviour graph asset: " + where + ": " + problem);
}

inline const nlohmann::json* Find(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

inline std::string OptionalString(const nlohmann::json& object, const char* key, const std::string& where) {
  const nlohmann::json* member = Find(object, key);
  if (member == nullptr) return {};
  if (!member->is_string()) Fail(where, std::string("'") + key + "' must be a string");
  return member->get<std::string>();
}

inline std::string RequiredString(const nlohmann::json& object, const char* key, const std::string& where) {
  if (Find(object, key) == nullptr) Fail(where, std::string("'") + key + "' is missing");
  return OptionalString(object, key, where);
}

inline bool OptionalBool(const nlohmann::json& object, const char* key, const std::string& where) {
  const nlohmann::json* member = Find(object, key);
  if (member == nullptr) return false;
  if (!member->is_boolean()) Fail(where, std::string("'") + key + "' must be true or false");
  return member->get<bool>();
}

inline float OptionalFloat(const nlohmann::json& object, const char* key, const std::string& where) {
  const nlohmann::json* member = Find(object, key);
  if (member == nullptr) return 0.0f;
  if (!member->is_number()) Fail(where, std::string("'") + key + "' must be a number");
  return member->get<float>();
}

}  // namespace Vantorel::GraphJson
