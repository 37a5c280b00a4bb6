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

  // Read the stored form; malformed data raises std::invalid_argument saying where. Text is
  // held to the content limits (4 MiB, nesting depth 64). Only the form is checked: see Load.
  static GraphContainer FromJson(const nlohmann::json& json);
  static GraphContainer Parse(std::string_view text);
  nlohmann::json ToJson() const;

  // The graph in `text` with every check a graph can have before a unit builds it: Parse, then
  // Validate. Graph text from outside the game goes through here; std::invalid_argument says
  // what is wrong and where.
  static GraphContainer Load(std::string_view text, const GraphTypeRegistry& registry = GraphTypeRegistry::Default());

  // Checks what a build checks short of the tasks' Init, which needs the builder's extra data:
  // at least one node; each node's field list (JSON within the limits, one dictionary per task,
  // every value of a kind the format stores); task and executer types `registry` knows; one link
  // per port. Raises std::invalid_argument naming the node.
  void Validate(const GraphTypeRegistry& registry = GraphTypeRegistry::Default()) const;

  // One node per serialized node, in list order, with their output ports linked. A container
  // without nodes raises std::invalid_argument.
  static std::vector<std::unique_ptr<BehaviorNode>> FromGraphContainer(
      const GraphContainer& graphContainer, const ExtraDataDictionary& extraData,
      const GraphTypeRegistry& registry = GraphTypeRegistry::Default());

 private:
  // FromGraphContainer; without extra data the tasks are not initialised (Validate).
  static std::vector<std::unique_ptr<BehaviorNode>> BuildNodes(const GraphContainer& graphContainer,
                                                               const ExtraDataDictionary* extraData,
                                                               const GraphTypeRegistry& registry);
};

}  // namespace Vantorel
