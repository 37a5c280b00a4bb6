/*
 * Reads the part of a node that all node types share: its id, flags and output ports. Absent
 * fields keep the defaults set in the headers. A value of the wrong type throws a JSON exception,
 * which the graph's FromJson rethrows with the node's id.
 */
#include "platform/ui/navigation/NavigationNode.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/ui/navigation/NavigationGraph.hpp"

namespace Engine::UINavigation {

namespace {

template <class T>
void ReadIf(const nlohmann::json& object, const char* name, T& out) {
  auto found = object.find(name);
  // An explicit null counts as absent.
  if (found != object.end() && !found->is_null()) out = found->get<T>();
}

template <class E>
void ReadEnumIf(const nlohmann::json& object, const char* name, E& out) {
  // Graphs store enums as numbers, so the value passes through an int that starts at the current
  // one: "Trigger": 2 gives UIButton, and no "CommandToggle" leaves Any.
  int value = static_cast<int>(out);
  ReadIf(object, name, value);
  out = static_cast<E>(value);
}

NavigationOutputPort ReadPort(const nlohmann::json& stored) {
  NavigationOutputPort port;
  ReadEnumIf(stored, "Trigger", port.trigger);
  ReadIf(stored, "TimeDelay", port.timeDelay);
  ReadIf(stored, "Signal", port.signal);
  ReadIf(stored, "BackButton", port.backButton);
  ReadIf(stored, "ButtonCategory", port.buttonCategory);
  ReadIf(stored, "ButtonName", port.buttonName);
  ReadIf(stored, "ToggleCategory", port.toggleCategory);
  ReadIf(stored, "ToggleName", port.toggleName);
  ReadEnumIf(stored, "CommandToggle", port.commandToggle);
  ReadIf(stored, "ViewCategory", port.viewCategory);
  ReadIf(stored, "ViewName", port.viewName);
  ReadEnumIf(stored, "CommandShowHide", port.commandShowHide);
  ReadIf(stored, "PlayerIndex", port.playerIndex);
  ReadIf(stored, "Next", port.next);
  return port;
}

}  // namespace

void NavigationNode::Read(const nlohmann::json& stored) {
  // Read before the ports, so the error below can name the node.
  ReadIf(stored, "Id", id_);
  ReadIf(stored, "CanGoBack", canGoBack_);
  ReadIf(stored, "PlayerIndex", playerIndex_);
  auto outputs = stored.find("Outputs");
  if (outputs == stored.end()) return;
  if (!outputs->is_array()) throw std::invalid_argument("node '" + id_ + "': Outputs is not a list");
  for (const auto& port : *outputs) outputs_.push_back(ReadPort(port));
}

// The current node's OnExit and the next node's OnEnter both run before this returns.
void NavigationNode::GoToNextNode(const NavigationOutputPort& port) { graph_->GoToNextNode(port); }

}  // namespace Engine::UINavigation
