/*
 * Walks a three-node graph, a to pass to b, and compares the order of entries and exits with a
 * written journal. The nodes are test types registered by name, so the parser can build them from
 * JSON; each writes to the shared journal when it is entered or left. Tests start the graph, move
 * it with Leave or GoBack, and then read the journal, the history and the current node.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/navigation/NavigationGraph.hpp"

namespace {

using Engine::UINavigation::NavigationGraph;
using Engine::UINavigation::NavigationNode;
using Engine::UINavigation::NavigationSignals;

// Records its entries and exits; "Step" leaves through its first port when asked.
std::vector<std::string> journal;

class StepNode : public NavigationNode {
 public:
  void OnEnter() override { journal.push_back("+" + id()); }
  void OnExit() override { journal.push_back("-" + id()); }
  // Needs at least one output, since front() on an empty list is undefined; the nodes in the JSON
  // below each have one.
  void Leave() { GoToNextNode(outputs().front()); }
};

class PassNode : public StepNode {
 public:
  bool IsPassthrough() const override { return true; }
  // Leaves while it is still being entered, so the move to the next node runs inside the move that
  // led here. The base call comes first, or the journal would show "-pass" before "+pass".
  void OnEnter() override {
    StepNode::OnEnter();
    Leave();
  }
};

class NavigationGraphTest : public ::testing::Test {
 protected:
  NavigationGraphTest() {
    // The journal is a global, so entries from an earlier test would otherwise stay in it.
    journal.clear();
    // Both types must be registered before Parse, which finds them by the names in the JSON.
    NavigationGraph::RegisterNodeType("TestStep", [] { return std::make_unique<StepNode>(); });
    NavigationGraph::RegisterNodeType("TestPass", [] { return std::make_unique<PassNode>(); });
    graph = NavigationGraph::Parse(R"({"Nodes": [
        {"Id": "a", "Type": "TestStep", "Outputs": [{"Next": "pass"}]},
        {"Id": "pass", "Type": "TestPass", "Outputs": [{"Next": "b"}]},
        {"Id": "b", "Type": "TestStep", "Outputs": [{"Next": ""}]}]})",
                                   signals);
  }
  // The cast is unchecked: it holds because both registered types are StepNodes, and it must not
  // be used once the graph has ended and current() is null.
  StepNode& Current() { return *static_cast<StepNode*>(graph->current()); }

  // Declared before the graph, which is parsed with it, so it is destroyed after the graph.
  NavigationSignals signals;
  std::unique_ptr<NavigationGraph> graph;
};

TEST_F(NavigationGraphTest, StartsAtTheFirstNodeAndPassesThroughInOneStep) {
  graph->Start();
  Current().Leave();
  EXPECT_EQ(journal, (std::vector<std::string>{"+a", "-a", "+pass", "-pass", "+b"}));
  EXPECT_EQ(graph->current()->id(), "b");
}

TEST_F(NavigationGraphTest, GoingBackSkipsPassthroughNodesAndStopsAtTheFirst) {
  graph->Start();
  Current().Leave();
  journal.clear();
  graph->GoBack(0);
  // The way back goes from b straight to a. Entering pass again would send the graph forward to b
  // at once.
  EXPECT_EQ(journal, (std::vector<std::string>{"-b", "+a"}));
  // The history includes the node the graph stands on, so at the start it holds one entry and
  // there is nothing to go back to.
  EXPECT_EQ(graph->history(), (std::vector<std::string>{"a"}));
  journal.clear();
  graph->GoBack(0);  // nowhere further back
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(graph->current()->id(), "a");
}

TEST_F(NavigationGraphTest, AnUnconnectedPortEndsTheGraph) {
  graph->Start();
  Current().Leave();
  // The first Leave ends at b by way of pass; this one takes b's port, whose Next is empty.
  Current().Leave();
  EXPECT_EQ(graph->current(), nullptr);
  EXPECT_EQ(journal.back(), "-b");
}

}  // namespace
