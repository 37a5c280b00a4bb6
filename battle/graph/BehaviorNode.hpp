#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/graph/BehaviorData.hpp"
#include "battle/graph/ExtraDataDictionary.hpp"
#include "battle/graph/GraphTypeRegistry.hpp"
#include "battle/graph/IBehaviorExecuter.hpp"
#include "battle/graph/NodeLinkData.hpp"
#include "battle/graph/SerializedNode.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// One node of a built graph: its own task instances, the executer that runs them and picks the
// output port, and the nodes its ports lead to. Owned by its graph; the pointers to other nodes
// are valid as long as the graph.
class BehaviorNode {
 public:
  BehaviorNode(std::string guid, bool entryPoint, std::vector<std::unique_ptr<BehaviorData>> behaviorDatas,
               std::unique_ptr<IBehaviorExecuter> behaviorExecuter);
  BehaviorNode(const BehaviorNode&) = delete;
  BehaviorNode& operator=(const BehaviorNode&) = delete;

  // Makes fresh task instances from the stored type names and initialises each with its field
  // dictionary and the extra data; the entry node always gets a sequence executer. Raises
  // std::invalid_argument for a missing or short field list, an unknown task or executer type
  // or malformed stored text, and whatever a task's Init raises.
  static std::unique_ptr<BehaviorNode> FromSerializedNode(
      const SerializedNode& serializedNode, const ExtraDataDictionary& extraData,
      const GraphTypeRegistry& registry = GraphTypeRegistry::Default());

  // Links each output port named by `links` (those leaving this node, in order) to the first of
  // `nodes` with the target guid, or to none when no node has it. A port linked twice raises
  // std::invalid_argument.
  void UpdateOutputNodes(const std::vector<NodeLinkData>& links, const std::vector<std::unique_ptr<BehaviorNode>>& nodes);

  // Runs the executer over the tasks, then picks the next node by the executer's port; true when
  // there is one. Errors of the tasks pass through.
  Engine::Task<bool> Execute(Engine::CancellationToken token);
  void OnCancel();

  // The first task's text, or the resetting text for a node without tasks.
  std::string ToString() const;

  const std::string& Guid() const { return guid_; }
  bool EntryPoint() const { return entryPoint_; }
  BehaviorNode* Next() const { return next_; }
  BehaviorDataArray BehaviorDatas() const { return behaviorDatas_; }
  IBehaviorExecuter& BehaviorExecuter() const { return *behaviorExecuter_; }
  const std::map<std::string, BehaviorNode*>& OutputNodes() const { return outputNodes_; }

 private:
  friend class GraphContainer;
  // FromSerializedNode; without extra data the tasks are made but not initialised, which checks
  // the stored node without anything of the builder's (such a node must never run).
  static std::unique_ptr<BehaviorNode> Make(const SerializedNode& serializedNode, const ExtraDataDictionary* extraData,
                                            const GraphTypeRegistry& registry);

  std::string guid_;
  bool entryPoint_ = false;
  std::vector<std::unique_ptr<BehaviorData>> behaviorDatas_;
  std::unique_ptr<IBehaviorExecuter> behaviorExecuter_;
  std::map<std::string, BehaviorNode*> outputNodes_;
  BehaviorNode* next_ = nullptr;
};

}  // namespace Vantorel
