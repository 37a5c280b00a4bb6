/*
 * Moves a graph node between its JSON object and memory. The field dictionaries are kept as JSON
 * text inside the node: the constructor writes that text, FromJson only checks that it is a
 * string, and ReadFieldDictionaries parses it anew on each call. Errors in the field contents
 * therefore appear at that last step and not when the node is loaded.
 */
#include "battle/graph/SerializedNode.hpp"

#include <stdexcept>
#include <utility>

#include "battle/graph/NotImplementedException.hpp"
#include "battle/graph/detail/JsonFields.hpp"

namespace Vantorel {

SerializedNode::SerializedNode(std::string guid, std::string nodeTitle, bool entryPoint,
                               std::vector<std::string> behaviorDatas, GraphVector2 position,
                               const std::optional<std::vector<ReflectionDataDictionary>>& fields,
                               std::string graphNodeType, std::string behaviorExecuterType)
    : guid_(std::move(guid)),
      nodeTitle_(std::move(nodeTitle)),
      entryPoint_(entryPoint),
      behaviorDatas_(std::move(behaviorDatas)),
      position_(position),
      graphNodeType_(std::move(graphNodeType)),
      behaviorExecuterType_(std::move(behaviorExecuterType)) {
  // No list leaves the text unset, while an empty list is stored as "[]"; ReadFieldDictionaries
  // keeps the two apart as std::nullopt and an empty vector.
  if (fields) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& dictionary : *fields) {
      nlohmann::json entry = nlohmann::json::object();
      for (const auto& [name, data] : dictionary) entry[name] = data.ToJson();
      list.push_back(std::move(entry));
    }
    serializedFieldsJson_ = list.dump();
  }
}

SerializedNode SerializedNode::FromJson(const nlohmann::json& json, const std::string& where) {
  using namespace GraphJson;
  if (!json.is_object()) Fail(where, "a node must be an object");
  SerializedNode node;
  node.guid_ = RequiredString(json, "guid", where);
  // From here on errors carry the guid as well, for example "node 2 ('a1')" when the caller passed
  // "node 2".
  const std::string at = where + " ('" + node.guid_ + "')";
  node.nodeTitle_ = OptionalString(json, "nodeTitle", at);
  node.entryPoint_ = OptionalBool(json, "entryPoint", at);
  if (const nlohmann::json* tasks = Find(json, "behaviorDatas")) {
    if (!tasks->is_array()) Fail(at, "'behaviorDatas' must be a list of task type names");
    for (const auto& task : *tasks) {
      if (!task.is_string() || task.get<std::string>().empty()) {
        // Each earlier task has been pushed, so the size is the zero-based index of the bad one:
        // in ["A", 5] the error names task 1.
        Fail(at, "task " + std::to_string(node.behaviorDatas_.size()) + " of 'behaviorDatas' has no type name");
      }
      node.behaviorDatas_.push_back(task.get<std::string>());
    }
  }
  if (const nlohmann::json* position = Find(json, "position")) {
    if (!position->is_object()) Fail(at, "'position' must be an object with x and y");
    node.position_ = {OptionalFloat(*position, "x", at + " position"), OptionalFloat(*position, "y", at + " position")};
  }
  // OptionalString returns empty text for a missing member, which would set the optional and later
  // fail to parse as JSON. The test keeps missing and null as "no list".
  if (Find(json, "serializedFieldsJson") != nullptr) {
    node.serializedFieldsJson_ = OptionalString(json, "serializedFieldsJson", at);
  }
  node.graphNodeType_ = OptionalString(json, "graphNodeType", at);
  node.behaviorExecuterType_ = OptionalString(json, "behaviorExecuterType", at);
  return node;
}

nlohmann::json SerializedNode::ToJson() const {
  return {{"guid", guid_},
          {"nodeTitle", nodeTitle_},
          {"entryPoint", entryPoint_},
          {"behaviorDatas", behaviorDatas_},
          {"position", {{"x", position_.x}, {"y", position_.y}}},
          {"serializedFieldsJson", serializedFieldsJson_ ? nlohmann::json(*serializedFieldsJson_) : nlohmann::json()},
          {"graphNodeType", graphNodeType_},
          {"behaviorExecuterType", behaviorExecuterType_}};
}

// One bad entry or field fails the whole call; no partial list is returned.
std::optional<std::vector<ReflectionDataDictionary>> SerializedNode::ReadFieldDictionaries() const {
  if (!serializedFieldsJson_) return std::nullopt;
  const std::string where = "node '" + guid_ + "' serializedFieldsJson";
  nlohmann::json list;
  try {
    // ParseText reports only the bare reason, so the handler adds which node the text belongs to.
    list = GraphJson::ParseText(*serializedFieldsJson_);
  } catch (const std::invalid_argument& error) {
    GraphJson::Fail(where, error.what());
  }
  // The text "null" parses to JSON null and counts as no list, the same as unset text.
  if (list.is_null()) return std::nullopt;
  if (!list.is_array()) GraphJson::Fail(where, "must be a JSON array with one object per task");
  std::vector<ReflectionDataDictionary> dictionaries;
  for (const auto& entry : list) {
    const std::string at = where + " entry " + std::to_string(dictionaries.size());
    if (!entry.is_object()) GraphJson::Fail(at, "must be an object from field name to field value");
    ReflectionDataDictionary dictionary;
    for (const auto& [name, field] : entry.items()) {
      // ThrowBadField already puts the field's name in its message, but "Type not implemented"
      // names no field, so the second handler adds the key. That key, not the "name" inside the
      // field, is what the dictionary is indexed by.
      try {
        dictionary.emplace(name, ReflectionSerializationData::FromJson(field));
      } catch (const std::invalid_argument& error) {
        GraphJson::Fail(at, error.what());
      } catch (const NotImplementedException& error) {
        // A value the format has no stored form for is bad content like any other.
        GraphJson::Fail(at, "field '" + name + "': " + error.what());
      }
    }
    dictionaries.push_back(std::move(dictionary));
  }
  return dictionaries;
}

}  // namespace Vantorel
