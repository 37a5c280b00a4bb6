#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "battle/graph/ExtraDataDictionary.hpp"
#include "battle/graph/GraphTypeRegistry.hpp"
#include "battle/graph/NodeLinkData.hpp"
#include "battle/graph/SerializedNode.hpp"

namespace Vantorel {

class BehaviorNode;

// A stored behaviour graph, as authored. Only read at run time; many graphs may be built from
// one container.
//
// Stored form (one JSON object; other members such as "$type" or "address" are left to the
// content layer and ignored here):
//   { "NodeLinks": [ { "BaseNodeGUID": "a", "PortName": "True", "TargetNodeGUID": "b" } ],
//     "SerializedNodes": [ ...SerializedNode objects...; the first one is where a run starts ] }
class GraphContainer {
 public:
  std::vector<NodeLinkData> NodeLinks;
  std::vector<SerializedNode> SerializedNodes;

  // Read the stored form; malformed data raises std::invalid_argument saying where.
  static GraphContainer FromJson(const nlohmann::json& json);
  static GraphContainer Parse(std::string_view text);
  nlohmann::json ToJson() const;

  // One node per serialized node, in list order, with their output ports linked.
  static std::vector<std::unique_ptr<BehaviorNode>> FromGraphContainer(
      const GraphContainer& graphContainer, const ExtraDataDictionary& extraData,
      const GraphTypeRegistry& registry = GraphTypeRegistry::Default());
};

}  // namespace Vantorel
