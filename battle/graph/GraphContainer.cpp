/*
 * Converts a behaviour graph between JSON and its plain link and node lists, and builds runnable
 * nodes from those lists. Parse turns text into JSON and hands it to FromJson, which checks the
 * shape of the lists and links and leaves each node's content to SerializedNode; ToJson goes the
 * other way. FromGraphContainer works in two passes, nodes first and links second.
 */
#include "battle/graph/GraphContainer.hpp"

#include <string>

#include "battle/graph/BehaviorNode.hpp"
#include "battle/graph/detail/JsonFields.hpp"

namespace Vantorel {

GraphContainer GraphContainer::FromJson(const nlohmann::json& json) {
  using namespace GraphJson;
  if (!json.is_object()) Fail("the container", "must be an object with NodeLinks and SerializedNodes");
  GraphContainer container;
  // An absent list is accepted and leaves the container's own list empty.
  if (const nlohmann::json* links = Find(json, "NodeLinks")) {
    if (!links->is_array()) Fail("the container", "'NodeLinks' must be a list");
    for (const auto& link : *links) {
      // The size before the push is the zero-based index of the link being read, so the third link
      // is reported as "link 2".
      const std::string where = "link " + std::to_string(container.NodeLinks.size());
      if (!link.is_object()) Fail(where, "a link must be an object");
      container.NodeLinks.push_back({RequiredString(link, "BaseNodeGUID", where),
                                     RequiredString(link, "PortName", where),
                                     RequiredString(link, "TargetNodeGUID", where)});
    }
  }
  if (const nlohmann::json* nodes = Find(json, "SerializedNodes")) {
    if (!nodes->is_array()) Fail("the container", "'SerializedNodes' must be a list");
    for (const auto& node : *nodes) {
      container.SerializedNodes.push_back(
          SerializedNode::FromJson(node, "node " + std::to_string(container.SerializedNodes.size())));
    }
  }
  return container;
}

GraphContainer GraphContainer::Parse(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // A syntax error, or a number beyond a double (out_of_range).
    GraphJson::Fail("the container", std::string("not valid JSON: ") + error.what());
  }
  // Outside the try block, so that errors about the graph's form keep their own message instead of
  // being reported as invalid JSON.
  return FromJson(json);
}

nlohmann::json GraphContainer::ToJson() const {
  nlohmann::json links = nlohmann::json::array();
  for (const auto& link : NodeLinks) {
    // Each inner pair starts with a string, which makes nlohmann build an object here rather than
    // a list of lists.
    links.push_back(
        {{"BaseNodeGUID", link.BaseNodeGUID}, {"PortName", link.PortName}, {"TargetNodeGUID", link.TargetNodeGUID}});
  }
  nlohmann::json nodes = nlohmann::json::array();
  for (const auto& node : SerializedNodes) nodes.push_back(node.ToJson());
  return {{"NodeLinks", links}, {"SerializedNodes", nodes}};
}

std::vector<std::unique_ptr<BehaviorNode>> GraphContainer::FromGraphContainer(const GraphContainer& graphContainer,
                                                                              const ExtraDataDictionary& extraData,
                                                                              const GraphTypeRegistry& registry) {
  std::vector<std::unique_ptr<BehaviorNode>> nodes;
  nodes.reserve(graphContainer.SerializedNodes.size());
  for (const auto& serializedNode : graphContainer.SerializedNodes) {
    nodes.push_back(BehaviorNode::FromSerializedNode(serializedNode, extraData, registry));
  }
  // Linking waits until every node exists, because a link may lead to a later node in the list.
  // The raw pointers stored by the nodes stay valid when the vector is returned, since it moves
  // the owners and not the nodes.
  for (const auto& node : nodes) node->UpdateOutputNodes(graphContainer.NodeLinks, nodes);
  return nodes;
}

}  // namespace Vantorel
