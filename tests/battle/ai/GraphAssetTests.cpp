/*
 * Checks graph assets at the moment they load: the game's default unit graph has to load and build
 * into a BehaviourGraph, and broken graph files have to fail their load with a message that names
 * file and fault. Both tests take the same path, starting an asynchronous load, stepping the host
 * one frame and then asking for the result, which is where a failure is thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/ai/GraphContainerAsset.hpp"
#include "battle/graph/BehaviourGraph.hpp"
#include "battle/units/ai/IAI.hpp"
#include "platform/content/ContentException.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::AI {
namespace {

using CoreGameplay::GraphContainerAsset;

TEST(GraphAssets, TheDefaultUnitGraphLoadsFromTheGameContentAndBuildsWithTheUnitTasks) {
  EngineHost host;
  auto load = host.Content().LoadAssetAsync<GraphContainerAsset>("graphs/DefaultUnitBehaviour");
  host.StepFrame();
  std::shared_ptr<const GraphContainer> graph = load.GetResult();

  // Typed null pointers, so the values passed carry the types BoardUnit* and IAI*. Null is enough
  // because the graph is just built here and no task is run.
  Core::Units::BoardUnit* unit = nullptr;
  Core::Units::AI::IAI* ai = nullptr;
  const BehaviourGraph built(*graph, {{"BoardUnit", unit}, {"AI", ai}});
  // An assertion, since front() on an empty list would be undefined.
  ASSERT_FALSE(built.BehaviourNodes().empty());
  EXPECT_TRUE(built.BehaviourNodes().front()->EntryPoint());
}

TEST(GraphAssets, AMalformedGraphFailsItsLoadNamingTheFileAndTheFault) {
  auto entryWithTask = [](const std::string& task, const std::string& fieldsJson) {
    return nlohmann::json{{"guid", "entry"},
                          {"entryPoint", true},
                          {"behaviorDatas", {task}},
                          {"serializedFieldsJson", fieldsJson}};
  };
  const std::string action = "Vantorel.Core.Units.AI.Tasks.Actions.ForgetLastTargetActionTask";
  // The brackets balance, so the value is well-formed JSON and its depth of 100000, against a
  // limit of 64, is the fault.
  const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* file;
    nlohmann::json node;
    const char* fault;
  };
  // Each node carries one fault. UnknownTask, for example, has one field dictionary for its one
  // task, so the counts agree and the name alone is wrong.
  const Case cases[] = {
      {"NoGuid", {{"entryPoint", true}}, "'guid' is missing"},
      // Would only fail, or blow the stack, once a fight built the graph for every unit.
      {"DeepValue",
       entryWithTask(action, R"([{"f": {"name": "f", "type": "List<object>", "value": )" + deepValue + "}}]"),
       "node 'entry' serializedFieldsJson: nested deeper than 64 levels"},
      {"UnknownTask", entryWithTask("Nope.Task", "[{}]"), "Unknown graph task type 'Nope.Task'"},
      {"NotStorable", entryWithTask(action, R"([{"f": {"name": "f", "type": "int", "value": {"a": 1}}}])"),
       "field 'f': Type not implemented"},
      {"ShortFieldList", entryWithTask(action, "[]"), "has 1 tasks but 0 field dictionaries"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    std::ofstream(folder / (std::string(c.file) + ".json"))
        << nlohmann::json{{"$type", "GraphContainer"},
                          {"address", std::string("graphs/") + c.file},
                          {"SerializedNodes", {c.node}}}
               .dump();
  }
  // Created after all the files are written, and declared after the folder so that it is destroyed
  // first.
  EngineHost host(folder.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto load = host.Content().LoadAssetAsync<GraphContainerAsset>(std::string("graphs/") + c.file);
    host.StepFrame();
    EXPECT_THAT([&] { load.GetResult(); },
                ::testing::ThrowsMessage<Engine::ContentException>(::testing::AllOf(
                    ::testing::HasSubstr(std::string(c.file) + ".json"), ::testing::HasSubstr(c.fault))));
  }
}

}  // namespace
}  // namespace Vantorel::Testing::AI
