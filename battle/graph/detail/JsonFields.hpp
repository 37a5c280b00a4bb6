#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"

// Readers for the members of the graph asset's objects. Editor-only members may be missing;
// a member present with the wrong JSON type is always an error naming where it was found.
namespace Vantorel::GraphJson {

[[noreturn]] inline void Fail(const std::string& where, const std::string& problem) {
  throw std::invalid_argument("Behaviour graph asset: " + where + ": " + problem);
}

// JSON text of the graph asset: the file itself, or a document held in one of its strings (a
// node's field list, its executer type). The strings are as much outside input as the file, so
// the same size and nesting limits hold for them; without the limits a deeply nested value would
// load and only blow the stack when a fight builds the graph. Failures raise
// std::invalid_argument with the bare reason, for the caller to say where.
template <class TJson = nlohmann::json>
TJson ParseText(std::string_view text) {
  try {
    Engine::JsonReader::CheckLimits(text);
  } catch (const Engine::ContentException& error) {
    throw std::invalid_argument(error.what());
  }
  try {
    return TJson::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& error) {
    // Parse errors, and numbers out of range (1e400).
    throw std::invalid_argument(std::string("not valid JSON: ") + error.what());
  }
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
  const double value = member->get<double>();
  // Beyond the float range there is no float to convert it to.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
    Fail(where, std::string("'") + key + "' is out of the float range");
  }
  return static_cast<float>(value);
}

}  // namespace Vantorel::GraphJson
