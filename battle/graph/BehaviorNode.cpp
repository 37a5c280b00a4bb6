/*
 * Turns one stored node into a runnable one, links it to its neighbours and runs it. A node goes
 * through these stages in order: Make builds the tasks and the executer, UpdateOutputNodes fills
 * the port map once all nodes exist, and Execute may then run many times. Execute leaves its
 * choice in next_, which BehaviourGraph reads through Next() to move on. Stored data that does not
 * fit raises std::invalid_argument with the node's guid while building, so a run meets no null
 * task or executer.
 */
#include "battle/graph/BehaviorNode.hpp"

#include <stdexcept>
#include <utility>

#include "battle/graph/ReflectionUtils.hpp"
#include "battle/graph/SequenceNodeExecuter.hpp"

namespace Vantorel {

BehaviorNode::BehaviorNode(std::string guid, bool entryPoint, std::vector<std::unique_ptr<BehaviorData>> behaviorDatas,
                           std::unique_ptr<IBehaviorExecuter> behaviorExecuter)
    : guid_(std::move(guid)),
      entryPoint_(entryPoint),
      behaviorDatas_(std::move(behaviorDatas)),
      behaviorExecuter_(std::move(behaviorExecuter)) {
  // The messages read guid_, since the parameter guid has already been moved from.
  if (!behaviorExecuter_) throw std::invalid_argument("Behaviour graph node '" + guid_ + "' needs an executer");
  for (const auto& task : behaviorDatas_) {
    if (!task) throw std::invalid_argument("Behaviour graph node '" + guid_ + "' holds an empty task");
  }
}

std::unique_ptr<BehaviorNode> BehaviorNode::FromSerializedNode(const SerializedNode& serializedNode,
                                                               const ExtraDataDictionary& extraData,
                                                               const GraphTypeRegistry& registry) {
  return Make(serializedNode, &extraData, registry);
}

std::unique_ptr<BehaviorNode> BehaviorNode::Make(const SerializedNode& serializedNode,
                                                 const ExtraDataDictionary* extraData,
                                                 const GraphTypeRegistry& registry) {
  const std::string& guid = serializedNode.Guid();
  const std::vector<std::string>& taskTypes = serializedNode.BehaviorDatas();
  const auto fields = serializedNode.ReadFieldDictionaries();
  const std::size_t fieldCount = fields ? fields->size() : 0;
  // Only a shortage is refused. Three tasks with two dictionaries raise, while two tasks with
  // three leave the third unread. A node without tasks passes even when it has no field list at
  // all.
  if (fieldCount < taskTypes.size()) {
    throw std::invalid_argument("Behaviour graph node '" + guid + "' has " + std::to_string(taskTypes.size()) +
                                " tasks but " + (fields ? std::to_string(fieldCount) : std::string("no")) +
                                " field dictionaries; it needs one per task");
  }

  std::vector<std::unique_ptr<BehaviorData>> tasks;
  tasks.reserve(taskTypes.size());
  for (std::size_t i = 0; i < taskTypes.size(); ++i) {
    // Only the stored type is used: every graph gets instances of its own.
    std::unique_ptr<BehaviorData> task = registry.CreateTask(taskTypes[i]);
    // Dereferencing fields holds here: reaching the loop body means at least one task, and the
    // count check then guarantees a dictionary at index i.
    if (extraData != nullptr) task->Init((*fields)[i], *extraData);
    tasks.push_back(std::move(task));
  }

  std::unique_ptr<IBehaviorExecuter> executer;
  // An entry node's stored executer type is not even looked at, so it may be empty; for other
  // nodes it is required.
  if (serializedNode.EntryPoint()) {
    executer = std::make_unique<SequenceNodeExecuter>();
  } else {
    if (serializedNode.BehaviorExecuterType().empty()) {
      throw std::invalid_argument("Behaviour graph node '" + guid + "' names no executer type");
    }
    executer = ReflectionUtils::FromJsonType<IBehaviorExecuter>(serializedNode.BehaviorExecuterType(), registry);
  }
  return std::make_unique<BehaviorNode>(guid, serializedNode.EntryPoint(), std::move(tasks), std::move(executer));
}

void BehaviorNode::UpdateOutputNodes(const std::vector<NodeLinkData>& links,
                                     const std::vector<std::unique_ptr<BehaviorNode>>& nodes) {
  // Serves the error message only: it remembers which link took each port first. The pointers lead
  // into links and are dropped with the map when the call ends.
  std::map<std::string, const NodeLinkData*> linkOfPort;
  for (const NodeLinkData& link : links) {
    if (link.BaseNodeGUID != guid_) continue;
    BehaviorNode* target = nullptr;
    for (const auto& node : nodes) {
      if (node->Guid() == link.TargetNodeGUID) {
        target = node.get();
        break;
      }
    }
    // emplace never overwrites, so a taken port is detected even when its first target was not
    // found and is stored as null. Because the map also keeps ports from earlier calls, linking is
    // done once per node.
    if (!outputNodes_.emplace(link.PortName, target).second) {
      auto first = linkOfPort.find(link.PortName);
      const std::string firstTarget = first != linkOfPort.end() ? first->second->TargetNodeGUID : std::string();
      throw std::invalid_argument("Behaviour graph node '" + guid_ + "' has two links from its port '" +
                                  link.PortName + "' (to '" + firstTarget + "' and to '" + link.TargetNodeGUID +
                                  "'); a port can lead to one node only");
    }
    linkOfPort.emplace(link.PortName, &link);
  }
}

Engine::Task<bool> BehaviorNode::Execute(Engine::CancellationToken token) {
  // Started apart from the co_await, so that no argument temporaries live inside the await
  // expression: GCC 12 destroys some of those twice (a conditional's, for one).
  Engine::Task<void> executing = behaviorExecuter_->Execute(behaviorDatas_, token);
  co_await executing;
  // Nodes are reused between runs, so the choice of an earlier run must be cleared before a port
  // without a link can mean the end.
  next_ = nullptr;
  if (!outputNodes_.empty()) {
    // A port without a link ends the run. With only "True" linked, an executer that answers
    // "False" leaves next_ null and the result is false.
    auto it = outputNodes_.find(behaviorExecuter_->NextPort());
    if (it != outputNodes_.end()) next_ = it->second;
  }
  co_return next_ != nullptr;
}

void BehaviorNode::OnCancel() { behaviorExecuter_->OnCancel(behaviorDatas_); }

std::string BehaviorNode::ToString() const {
  if (behaviorDatas_.empty()) return "=== RESETTING TREE (zero behaviorDatas) ===";
  return behaviorDatas_.front()->ToString();
}

}  // namespace Vantorel
