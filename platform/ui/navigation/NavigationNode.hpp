#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/navigation/NavigationPort.hpp"

namespace Engine::UINavigation {

class NavigationGraph;

// A node of a navigation graph. The graph enters it, and the node leaves again through one of
// its output ports (GoToNextNode) or asks the graph to go back.
class NavigationNode {
 public:
  virtual ~NavigationNode() = default;

  const std::string& id() const { return id_; }
  const std::vector<NavigationOutputPort>& outputs() const { return outputs_; }
  // The flag carried by the node's input port: whether the back button may leave it.
  bool canGoBack() const { return canGoBack_; }
  int playerIndex() const { return playerIndex_; }
  NavigationGraph& graph() const { return *graph_; }

  // The node's own fields, from its stored object; the base reads the id, ports and flags.
  virtual void Read(const nlohmann::json& stored);
  virtual void OnEnter() {}
  virtual void OnExit() {}
  // Passthrough nodes are skipped when the graph goes back.
  virtual bool IsPassthrough() const { return false; }

 protected:
  void GoToNextNode(const NavigationOutputPort& port);

 private:
  friend class NavigationGraph;
  std::string id_;
  std::vector<NavigationOutputPort> outputs_;
  bool canGoBack_ = false;
  int playerIndex_ = 0;
  NavigationGraph* graph_ = nullptr;
};

}  // namespace Engine::UINavigation
