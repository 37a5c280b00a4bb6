/*
 * Builds a navigation graph from JSON and moves a single current node through it. Parse hands its
 * JSON to FromJson, which creates nodes through the registered factories and checks their links
 * before returning the graph. Moving is then a pair of steps, ExitCurrent followed by Enter, with
 * the entered ids kept in history_ so that GoBack can retrace them. Factories must be registered
 * before a graph using their types is read.
 */
#include "platform/ui/navigation/NavigationGraph.hpp"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Engine::UINavigation {

namespace {

std::map<std::string, NavigationGraph::NodeFactory>& Factories() {
  // A function-local static is built on first use, so node types can register during static
  // initialisation in whatever order their files run.
  static std::map<std::string, NavigationGraph::NodeFactory> factories;
  return factories;
}

}  // namespace

void NavigationGraph::RegisterNodeType(const std::string& typeName, NodeFactory factory) {
  // Registering a name again replaces its factory; graphs already built keep their nodes.
  Factories()[typeName] = std::move(factory);
}

std::unique_ptr<NavigationGraph> NavigationGraph::Parse(const std::string& text, NavigationSignals& signals) {
  nlohmann::json stored;
  try {
    stored = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::invalid_argument(std::string("navigation graph: ") + error.what());
  }
  return FromJson(stored, signals);
}

std::unique_ptr<NavigationGraph> NavigationGraph::FromJson(const nlohmann::json& stored, NavigationSignals& signals) {
  auto nodes = stored.find("Nodes");
  if (!stored.is_object() || nodes == stored.end() || !nodes->is_array() || nodes->empty())
    throw std::invalid_argument("navigation graph: no nodes");
  auto graph = std::make_unique<NavigationGraph>(signals);
  std::set<std::string> ids;
  for (const auto& storedNode : *nodes) {
    if (!storedNode.is_object()) throw std::invalid_argument("navigation graph: a node is not an object");
    const std::string id = storedNode.value("Id", std::string());
    const std::string type = storedNode.value("Type", std::string());
    auto factory = Factories().find(type);
    if (factory == Factories().end())
      throw std::invalid_argument("node '" + id + "': unknown node type '" + type + "'");
    if (id.empty() || !ids.insert(id).second) throw std::invalid_argument("node '" + id + "': missing or repeated id");
    std::unique_ptr<NavigationNode> node = factory->second();
    try {
      node->Read(storedNode);
    } catch (const nlohmann::json::exception& error) {
      throw std::invalid_argument("node '" + id + "': " + error.what());
    }
    // Set after Read, so a node's Read override cannot use graph() yet.
    node->graph_ = graph.get();
    graph->nodes_.push_back(std::move(node));
  }
  // A second pass, because a port may lead to a node listed later or back to its own.
  for (const auto& node : graph->nodes_) {
    for (const auto& port : node->outputs()) {
      if (port.IsConnected() && !ids.count(port.next))
        throw std::invalid_argument("node '" + node->id() + "': a port leads to the unknown node '" + port.next + "'");
    }
  }
  return graph;
}

// Runs while nodes_ is still alive, so the current node gets its OnExit before it is destroyed.
NavigationGraph::~NavigationGraph() { ExitCurrent(); }

NavigationNode* NavigationGraph::Find(const std::string& id) const {
  for (const auto& node : nodes_) {
    if (node->id() == id) return node.get();
  }
  return nullptr;
}

// Relies on FromJson having refused an empty node list.
void NavigationGraph::Start() { Enter(nodes_.front().get(), true); }

void NavigationGraph::GoToNextNode(const NavigationOutputPort& port) {
  ExitCurrent();
  if (port.IsConnected()) Enter(Find(port.next), true);
}

void NavigationGraph::GoBack(int /*playerIndex*/) {
  // The current node is the last entry; the one to return to is the last earlier non-passthrough.
  for (size_t index = history_.size(); index-- > 1;) {
    NavigationNode* candidate = Find(history_[index - 1]);
    if (candidate && !candidate->IsPassthrough()) {
      // With history a, b, c and b a passthrough, index ends at 1 and the history becomes just a.
      // The candidate is then already its last entry, hence Enter without recording.
      history_.resize(index);
      ExitCurrent();
      Enter(candidate, false);
      return;
    }
  }
}

void NavigationGraph::Enter(NavigationNode* node, bool recordHistory) {
  // The current node and history are set before OnEnter, since a node may move on from inside it.
  current_ = node;
  if (recordHistory) history_.push_back(node->id());
  node->OnEnter();
}

void NavigationGraph::ExitCurrent() {
  NavigationNode* leaving = current_;
  // Cleared before OnExit, so a nested exit cannot call it twice on the same node.
  current_ = nullptr;
  if (leaving) leaving->OnExit();
}

}  // namespace Engine::UINavigation
