#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/graph/GraphVector.hpp"
#include "battle/graph/ReflectionSerializationData.hpp"

namespace Vantorel {

// One node of a stored behaviour graph.
//
// Stored form (one JSON object; members marked * are for the editor and may be left out):
//   { "guid": "a1",                        the node's identity, matched against the links
//     "nodeTitle": "Can act?",              *
//     "entryPoint": false,                  true for the entry node, which always runs a sequence
//     "behaviorDatas": ["Full.Type.Name"],  the node's tasks in execution order, by type name
//     "position": {"x": 0, "y": 0},         *
//     "serializedFieldsJson": "[{}]",       text: a JSON array, one field dictionary per task
//                                           (see ReflectionSerializationData), or null
//     "graphNodeType": "Selector",          *
//     "behaviorExecuterType": "{\"SelectorNodeExecuter\":\"Vantorel.BehaviourGraph\"}" }
//                                           text: {full executer type name: its module}
class SerializedNode {
 public:
  SerializedNode() = default;
  // Stores `fields` as its JSON text, or null when there is no list.
  SerializedNode(std::string guid, std::string nodeTitle, bool entryPoint, std::vector<std::string> behaviorDatas,
                 GraphVector2 position, const std::optional<std::vector<ReflectionDataDictionary>>& fields,
                 std::string graphNodeType, std::string behaviorExecuterType);

  // Reads the stored object; `where` names it in errors (std::invalid_argument).
  static SerializedNode FromJson(const nlohmann::json& json, const std::string& where);
  nlohmann::json ToJson() const;

  const std::string& Guid() const { return guid_; }
  const std::string& NodeTitle() const { return nodeTitle_; }
  bool EntryPoint() const { return entryPoint_; }
  const std::vector<std::string>& BehaviorDatas() const { return behaviorDatas_; }
  GraphVector2 Position() const { return position_; }
  const std::optional<std::string>& SerializedFieldsJson() const { return serializedFieldsJson_; }
  const std::string& GraphNodeType() const { return graphNodeType_; }
  const std::string& BehaviorExecuterType() const { return behaviorExecuterType_; }

  // The field list parsed from its text: one dictionary per list entry, or none when the text
  // is null. Malformed text, and text beyond the content limits (4 MiB, nesting depth 64),
  // raise std::invalid_argument naming the node.
  std::optional<std::vector<ReflectionDataDictionary>> ReadFieldDictionaries() const;

 private:
  std::string guid_;
  std::string nodeTitle_;
  bool entryPoint_ = false;
  std::vector<std::string> behaviorDatas_;
  GraphVector2 position_;
  std::optional<std::string> serializedFieldsJson_;
  std::string graphNodeType_;
  std::string behaviorExecuterType_;
};

}  // namespace Vantorel
