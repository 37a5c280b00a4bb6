/*
 * Runs navigation graphs read from JSON and checks which node is current and which scenes are
 * loaded. The tests raise events on a NavigationSignals object that the graph was built over, then
 * run a few frames so that scenes can load or unload before they look. The first tests share one
 * graph and vary the ports that lead out of "hold". The others give the reader graphs it must
 * refuse, and chain load and unload nodes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ui/navigation/NavigationGraph.hpp"
#include "tests/presentation/navigation/NavigationFixture.hpp"

namespace Vantorel::Testing::Navigation {
namespace {

using Engine::UINavigation::ButtonSignal;
using Engine::UINavigation::NavigationGraph;
using Engine::UINavigation::NavigationSignals;
using Engine::UINavigation::ToggleSignal;
using Engine::UINavigation::ViewAction;
using Engine::UINavigation::ViewSignal;

// "menu" holds Scenes/A and leads to "hold" by its "Play" button; "hold" holds Scenes/Held and
// may go back. Tests add the ports of "hold" they need.
nlohmann::json Graph(nlohmann::json holdOutputs) {
  // "three" and "five" have no outputs, so a graph that reaches one of them stays there and the
  // test can tell which port was taken.
  return nlohmann::json{
      {"Nodes",
       {{{"Id", "menu"},
         {"Type", "HoldActiveSceneNode"},
         {"SceneAddressKey", "Scenes/A"},
         {"Outputs", {{{"Trigger", 2}, {"ButtonCategory", "Menu"}, {"ButtonName", "Play"}, {"Next", "hold"}}}}},
        {{"Id", "hold"},
         {"Type", "HoldActiveSceneNode"},
         {"SceneAddressKey", "Scenes/Held"},
         {"CanGoBack", true},
         {"Outputs", holdOutputs}},
        {{"Id", "three"}, {"Type", "HoldActiveSceneNode"}, {"SceneAddressKey", "Scenes/B"}},
        {{"Id", "five"}, {"Type", "HoldActiveSceneNode"}, {"SceneAddressKey", "Scenes/C"}}}}};
}

// Brings the graph to "hold" by way of "menu" instead of starting there, which gives the back
// button a node to return to.
class HoldActiveSceneNodeTest : public NavigationFixture {
 protected:
  // A failed ASSERT ends this helper but not the test that called it.
  void StartAtHold(nlohmann::json holdOutputs) {
    graph = NavigationGraph::FromJson(Graph(std::move(holdOutputs)), signals);
    graph->Start();
    // Lets the scene of "menu" load first, so that leaving by the button has something to unload.
    host.StepFrames(3);
    signals.button.Invoke(ButtonSignal{"Menu", "Play"});
    host.StepFrames(3);
    ASSERT_EQ(Current(), "hold");
    ASSERT_TRUE(Loader().IsSceneLoaded("Scenes/Held"));
    ASSERT_FALSE(Loader().IsSceneLoaded("Scenes/A"));  // left through a button: unloaded
  }
  // "(ended)" is the id of no node here, so a graph without a current node fails a comparison
  // readably instead of following a null pointer.
  std::string Current() const { return graph->current() ? graph->current()->id() : "(ended)"; }

  // Declared before the graph, and so destroyed after it, because the graph is built over these
  // signals.
  NavigationSignals signals;
  std::unique_ptr<NavigationGraph> graph;
};

TEST_F(HoldActiveSceneNodeTest, TheShortestDelayLeavesWhenItRunsOutWithoutUnloading) {
  // The shortest delay stands second, so taking the first port listed would fail the test.
  StartAtHold({{{"Trigger", 0}, {"TimeDelay", 5}, {"Next", "five"}},
               {{"Trigger", 0}, {"TimeDelay", 3}, {"Next", "three"}},
               {{"Trigger", 0}, {"TimeDelay", 10000}, {"Next", "menu"}}});
  // The three frames StartAtHold runs after the button count too: 173 frames are 2.88 s, and the
  // next 15 make 188, or 3.13 s.
  host.StepFrames(170);  // 2.83 s
  EXPECT_EQ(Current(), "hold");
  host.StepFrames(15);  // past 3 s
  EXPECT_EQ(Current(), "three");
  // Leaving by the timer keeps the held scene loaded, unlike leaving by a signal or the back
  // button.
  EXPECT_TRUE(Loader().IsSceneLoaded("Scenes/Held"));
  host.StepFrames(3);
  EXPECT_TRUE(Loader().IsSceneLoaded("Scenes/B"));
  // By the end 371 frames have passed since "hold" was entered, about 6.2 s, well beyond the 5 s
  // port.
  host.StepFrames(180);  // the 5 s port of the node left never fires
  EXPECT_EQ(Current(), "three");
}

// Which signal leaves "hold", and where to. Leaving through a port unloads the held scene.
TEST_F(HoldActiveSceneNodeTest, SignalsLeaveThroughTheFirstMatchingPort) {
  // As the cases show, CommandToggle 1 answers to a toggle going off, and CommandShowHide 1 to an
  // instant hide but not to a reverse hide or a show.
  const nlohmann::json ports = {
      {{"Trigger", 1}, {"Signal", "Tutorial.Done"}, {"Next", "three"}},
      {{"Trigger", 2}, {"ButtonCategory", "Hud"}, {"ButtonName", "Shop"}, {"Next", "five"}},
      {{"Trigger", 3}, {"ToggleCategory", "Opt"}, {"ToggleName", "Sound"}, {"CommandToggle", 1}, {"Next", "three"}},
      {{"Trigger", 4}, {"ViewCategory", "Hud"}, {"ViewName", "Map"}, {"CommandShowHide", 1}, {"Next", "five"}}};
  struct Case {
    const char* label;
    std::function<void(NavigationSignals&)> raise;
    std::string expected;
  };
  // Next to the signals that match stand near misses, such as the right button name in another
  // category, which must leave the graph at "hold".
  const Case cases[] = {
      {"signal", [](NavigationSignals& s) { s.signal.Invoke("Tutorial.Done"); }, "three"},
      {"other signal", [](NavigationSignals& s) { s.signal.Invoke("Tutorial.Skip"); }, "hold"},
      {"button", [](NavigationSignals& s) { s.button.Invoke(ButtonSignal{"Hud", "Shop"}); }, "five"},
      {"button of another category", [](NavigationSignals& s) { s.button.Invoke(ButtonSignal{"Menu", "Shop"}); },
       "hold"},
      {"toggle off", [](NavigationSignals& s) { s.toggle.Invoke(ToggleSignal{"Opt", "Sound", false}); }, "three"},
      {"toggle on", [](NavigationSignals& s) { s.toggle.Invoke(ToggleSignal{"Opt", "Sound", true}); }, "hold"},
      {"view hidden at once",
       [](NavigationSignals& s) { s.view.Invoke(ViewSignal{"Hud", "Map", ViewAction::InstantHide}); }, "five"},
      {"view reverse hidden",
       [](NavigationSignals& s) { s.view.Invoke(ViewSignal{"Hud", "Map", ViewAction::ReverseHide}); }, "hold"},
      {"view shown", [](NavigationSignals& s) { s.view.Invoke(ViewSignal{"Hud", "Map", ViewAction::Show}); }, "hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The old graph goes first so that it is not running while its scenes are unloaded. They must
    // be unloaded because the loader refuses an address it has already recorded, and StartAtHold
    // loads two of them again.
    graph.reset();
    for (const char* address : {"Scenes/A", "Scenes/Held", "Scenes/B", "Scenes/C"}) {
      if (Loader().IsSceneLoaded(address)) Finish(Loader().Unload(address));
    }
    StartAtHold(ports);
    c.raise(signals);
    host.StepFrames(3);
    EXPECT_EQ(Current(), c.expected);
    // Checks both directions: the scene is gone if the node was left and still there if it was
    // not.
    EXPECT_EQ(Loader().IsSceneLoaded("Scenes/Held"), c.expected == "hold");
  }
}

TEST_F(HoldActiveSceneNodeTest, TheBackButtonUnloadsTheHeldSceneAndGoesBack) {
  // The timer is here for the end of the test: the 330 frames run there are 5.5 s, enough for it
  // to fire if going back had not stopped it.
  StartAtHold({{{"Trigger", 0}, {"TimeDelay", 5}, {"Next", "five"}}});
  signals.backButton.Invoke(0);
  host.StepFrames(3);
  EXPECT_EQ(Current(), "menu");
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/Held"));
  EXPECT_TRUE(Loader().IsSceneLoaded("Scenes/A"));  // entered again
  // The back button leaves only where the input allows going back.
  signals.backButton.Invoke(0);
  host.StepFrames(3);
  EXPECT_EQ(Current(), "menu");
  // The timer of the node left was stopped.
  host.StepFrames(330);
  EXPECT_EQ(Current(), "menu");
}

// The texts have, in order, no nodes, an unknown type, a repeated id, an output to a node that
// does not exist, a number for an address, and JSON that breaks off. The last is an error of
// syntax and not of content, yet callers get the same exception type for it.
TEST(NavigationGraphReading, RefusesGraphsItCannotRun) {
  NavigationSignals signals;
  const char* const broken[] = {
      R"({"Nodes": []})",
      R"({"Nodes": [{"Id": "a", "Type": "NoSuchNode"}]})",
      R"({"Nodes": [{"Id": "a", "Type": "HoldActiveSceneNode"}, {"Id": "a", "Type": "HoldActiveSceneNode"}]})",
      R"({"Nodes": [{"Id": "a", "Type": "HoldActiveSceneNode", "Outputs": [{"Trigger": 0, "Next": "zz"}]}]})",
      R"({"Nodes": [{"Id": "a", "Type": "HoldActiveSceneNode", "SceneAddressKey": 7}]})",
      R"({"Nodes": )",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    EXPECT_THROW(NavigationGraph::Parse(text, signals), std::invalid_argument);
  }
}

}  // namespace
}  // namespace Vantorel::Testing::Navigation

namespace Vantorel::Testing::Navigation {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SceneNodeTest : public NavigationFixture {};

// Loading and unloading nodes pass on in the step they start; a waiting unload passes on only
// once its scene is gone, and stays where it is when there was nothing to unload.
TEST_F(SceneNodeTest, LoadAndUnloadNodesPassControlOn) {
  NavigationSignals signals;
  // "unload" and "again" name the same scene, so the first has something to unload and the second
  // does not. Both wait for the unload, which lets one run show the success and the failure.
  auto graph = NavigationGraph::Parse(R"({"Nodes": [
      {"Id": "load", "Type": "LoadAddressableSceneNode", "SceneAddressKey": "Scenes/A", "LoadSceneMode": 1,
       "Outputs": [{"Next": "hold"}]},
      {"Id": "hold", "Type": "HoldActiveSceneNode", "SceneAddressKey": "Scenes/Held",
       "Outputs": [{"Trigger": 1, "Signal": "Done", "Next": "unload"}]},
      {"Id": "unload", "Type": "UnloadAddressableSceneNode", "ScenePath": "Scenes/A", "WaitForSceneToUnload": true,
       "Outputs": [{"Next": "again"}]},
      {"Id": "again", "Type": "UnloadAddressableSceneNode", "ScenePath": "Scenes/A", "WaitForSceneToUnload": true,
       "Outputs": [{"Next": "hold"}]}]})",
                                      signals);
  graph->Start();
  EXPECT_EQ(graph->current()->id(), "hold");  // in the same step
  host.StepFrames(30);                        // the default activation delay of 0.2 s
  EXPECT_TRUE(Loader().IsSceneLoaded("Scenes/A"));

  signals.signal.Invoke("Done");
  // "unload" passes on once the scene is gone. Had the failed unload in "again" passed on too, the
  // graph would be back at "hold".
  host.StepFrames(3);
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/A"));
  EXPECT_EQ(graph->current()->id(), "again");  // its own unload failed: it stays
  EXPECT_TRUE(log->Contains("Scene is not loaded: Scenes/A"));
}

}  // namespace
}  // namespace Vantorel::Testing::Navigation
