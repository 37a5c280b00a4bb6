#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/navigation/NavigationNode.hpp"
#include "platform/ui/navigation/NavigationSignals.hpp"

namespace Engine::UINavigation {

// A navigation graph built from its stored form:
//   {"Nodes": [{"Id": "a", "Type": "<node type>", "CanGoBack": true, "PlayerIndex": 0,
//               "Outputs": [{"Trigger": 0, "TimeDelay": 3, "Next": "b"}, ...], ...fields}]}
// The first node is where the graph starts. Node types are made by the factories registered
// under their names; an unknown type, a duplicate id or a port leading to no node is refused
// with std::invalid_argument naming the node.
class NavigationGraph {
 public:
  using NodeFactory = std::function<std::unique_ptr<NavigationNode>()>;
  static void RegisterNodeType(const std::string& typeName, NodeFactory factory);

  static std::unique_ptr<NavigationGraph> FromJson(const nlohmann::json& stored, NavigationSignals& signals);
  static std::unique_ptr<NavigationGraph> Parse(const std::string& text, NavigationSignals& signals);

  explicit NavigationGraph(NavigationSignals& signals) : signals_(signals) {}
  ~NavigationGraph();
  NavigationGraph(const NavigationGraph&) = delete;
  NavigationGraph& operator=(const NavigationGraph&) = delete;

  NavigationSignals& signals() const { return signals_; }
  void Start();
  // Leaves the current node for the port's next node; an unconnected port ends the graph.
  void GoToNextNode(const NavigationOutputPort& port);
  // Re-enters the last node entered before the current one that is not a passthrough node.
  // Nothing happens when there is none.
  void GoBack(int playerIndex);

  NavigationNode* current() const { return current_; }
  NavigationNode* Find(const std::string& id) const;
  // Ids of the nodes entered, in order, for going back.
  const std::vector<std::string>& history() const { return history_; }

 private:
  void Enter(NavigationNode* node, bool recordHistory);
  void ExitCurrent();

  NavigationSignals& signals_;
  std::vector<std::unique_ptr<NavigationNode>> nodes_;
  NavigationNode* current_ = nullptr;
  std::vector<std::string> history_;
};

}  // namespace Engine::UINavigation
