#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QATools::ClickUp {

// Reads the tracker's answers the forgiving way its records are meant to be read: a key the
// record does not name is ignored, a missing key (or a null, or a value of another shape) leaves
// the field empty, a number read into a text field becomes its decimal text, and a text of
// digits read into an integer field becomes that integer (else 0).
namespace LenientJson {

std::string Text(const nlohmann::json& object, const char* key);
// The one strict reader: an id the client puts into a request's path (a team's, a space's, a
// folder's, a list's, a task's). Anything but a non-empty text fails the answer with
// CustomNetworkingException naming the record and what was there, rather than leave an empty id
// that would address "/team//space" with the token.
std::string Id(const nlohmann::json& object, const char* key, const char* record);
int32_t Int(const nlohmann::json& object, const char* key);
int64_t Int64(const nlohmann::json& object, const char* key);
bool Bool(const nlohmann::json& object, const char* key);
// The untyped value as it came, null when missing.
nlohmann::json Any(const nlohmann::json& object, const char* key);
std::vector<std::string> TextList(const nlohmann::json& object, const char* key);

// The member as an object, or an empty object: a record read from it keeps its empty fields.
const nlohmann::json& Object(const nlohmann::json& object, const char* key);

// Each object of the list under `key` read by `read`; a missing list gives none, and an entry
// that is not an object is read as an empty record.
template <class T, class Read>
std::vector<T> List(const nlohmann::json& object, const char* key, Read read) {
  std::vector<T> items;
  if (!object.is_object()) return items;
  auto found = object.find(key);
  if (found == object.end() || !found->is_array()) return items;
  static const nlohmann::json empty = nlohmann::json::object();
  for (const auto& entry : *found) items.push_back(read(entry.is_object() ? entry : empty));
  return items;
}

}  // namespace LenientJson
}  // namespace QATools::ClickUp
