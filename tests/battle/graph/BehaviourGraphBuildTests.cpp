/*
 * Builds graphs from hand-written containers and checks what the builder accepts, what it refuses
 * and how it words the refusal. A container lists nodes and the links between them, and a link
 * names a source node, one of its ports and a target node. Task and executer types are given as
 * text and looked up in the fixture's registry. Tests of the wording use BuildError, which returns
 * the message as text, while tests that also care about the exception type call Build and match
 * what it throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "battle/graph/ReflectionUtils.hpp"
#include "battle/graph/SelectorNodeExecuter.hpp"
#include "tests/battle/graph/GraphFixture.hpp"

namespace Vantorel::Testing {
namespace {

using ::testing::HasSubstr;

class BehaviourGraphBuild : public GraphFixture {};

TEST_F(BehaviourGraphBuild, TwoLinksFromOnePortFailWithAClearError) {
  GraphContainer container;
  container.SerializedNodes = {Node("entry", true, {}), Node("select", false, {Condition("c", true)}, kSelector),
                               Node("a", false, {Action("a")}), Node("b", false, {Action("b")})};
  // A port is identified by node and name together. Both links from 'True' start at 'select', so
  // they clash even though their targets differ.
  container.NodeLinks = {{"entry", "Next", "select"}, {"select", "True", "a"}, {"select", "True", "b"}};

  EXPECT_EQ(BuildError(container),
            "Behaviour graph node 'select' has two links from its port 'True' (to 'a' and to 'b'); a port can "
            "lead to one node only");
  EXPECT_TRUE(log.empty()) << "nothing runs";
}

TEST_F(BehaviourGraphBuild, RefusesMalformedGraphsWithAClearError) {
  // Wraps a single node without links, so the error can only come from that node.
  auto single = [](SerializedNode node) {
    GraphContainer container;
    container.SerializedNodes.push_back(std::move(node));
    return container;
  };
  // Having no list at all and having a list that is too short are separate errors. This node
  // carries nullopt, while the next one has two tasks and one dictionary, which gives the "2 tasks
  // but 1" of the message.
  SerializedNode withoutFields("n", "", false, {RecordingAction::TypeName}, {}, std::nullopt, "", kSequence);
  SerializedNode shortFields("n", "", false, {RecordingAction::TypeName, RecordingAction::TypeName}, {},
                             std::vector<ReflectionDataDictionary>{Action("a").fields}, "", kSequence);
  struct Case {
    const char* name;
    GraphContainer container;
    const char* expected;
  };
  // The executer type is JSON text with the type name as key and the module as value. The two
  // lookup cases break one half each: the first pairs a known type with an unknown module, the
  // second a known module with an unknown type.
  const Case cases[] = {
      {"no nodes", GraphContainer{}, "A behaviour graph needs at least one node; the graph container has none"},
      {"unknown task type", single(Node("n", true, {TaskEntry{"Nope.Task", {}}})),
       "Unknown graph task type 'Nope.Task'"},
      {"unknown module", single(Node("n", false, {}, R"({"SelectorNodeExecuter":"Other.Module"})")),
       "Unknown module 'Other.Module' for the node executer type 'SelectorNodeExecuter'"},
      {"unknown executer type", single(Node("n", false, {}, R"({"ParallelNodeExecuter":"Vantorel.BehaviourGraph"})")),
       "The module 'Vantorel.BehaviourGraph' has no node executer type 'ParallelNodeExecuter'"},
      {"executer type not JSON", single(Node("n", false, {}, R"({"SelectorNodeExecuter":)")), "is not valid JSON"},
      {"executer type not an object", single(Node("n", false, {}, "[]")),
       "must be an object with the full type name as key and its module as value"},
      {"no executer type", single(Node("n", false, {}, "")), "Behaviour graph node 'n' names no executer type"},
      {"tasks without a field list", single(withoutFields),
       "Behaviour graph node 'n' has 1 tasks but no field dictionaries; it needs one per task"},
      {"a field list shorter than the tasks", single(shortFields),
       "Behaviour graph node 'n' has 2 tasks but 1 field dictionaries; it needs one per task"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(BuildError(c.container), HasSubstr(c.expected));
  }
}

TEST_F(BehaviourGraphBuild, ATaskThatCannotReadItsExtraDataFailsTheBuild) {
  GraphContainer container;
  container.SerializedNodes.push_back(Node("n", true, {Action("a")}));

  // The container stays the same throughout and only the extra data changes. A missing entry gives
  // out_of_range, while an entry of the wrong type, such as the 5 set below, gives bad_cast.
  extraData.erase("Log");
  EXPECT_THAT([&] { Build(container); },
              ::testing::ThrowsMessage<std::out_of_range>(HasSubstr("The graph's extra data has no entry 'Log'")));
  extraData["Log"] = 5;
  EXPECT_THAT([&] { Build(container); },
              ::testing::ThrowsMessage<std::bad_cast>(HasSubstr("The graph's extra data entry 'Log' holds a")));
}

TEST_F(BehaviourGraphBuild, EachGraphGetsItsOwnTaskInstancesAndNodeTexts) {
  GraphContainer container;
  container.SerializedNodes = {Node("entry", true, {}), Node("act", false, {Action("a"), Action("b")})};
  container.NodeLinks = {{"entry", "Next", "act"}};
  auto first = Build(container);
  // A container is only a description, so it can be built repeatedly. Sharing task instances would
  // let one graph's run change the state of another.
  auto second = Build(container);

  const auto& nodes = first->BehaviourNodes();
  // The nodes keep the order of the container, so index 0 is 'entry' and index 1 is 'act'.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]->ToString(), "=== RESETTING TREE (zero behaviorDatas) ===");
  // The node has two tasks of the same type, yet its text names that type once.
  EXPECT_EQ(nodes[1]->ToString(), " (Vantorel.Testing.RecordingAction)");
  // Outputs are plain pointers to nodes that the same graph owns, so they are valid no longer than
  // the graph is.
  EXPECT_EQ(nodes[0]->OutputNodes().at("Next"), nodes[1].get());
  // Both graphs are still alive at this point, so different addresses really do mean different
  // instances.
  EXPECT_NE(nodes[1]->BehaviorDatas()[0].get(), second->BehaviourNodes()[1]->BehaviorDatas()[0].get());
}

TEST_F(BehaviourGraphBuild, RegistryRefusesANameTwiceAndTheFirstExecuterMemberCounts) {
  // The fixture has already registered this name. A second registration is refused instead of
  // replacing the first.
  EXPECT_THAT([&] { registry.RegisterTask<RecordingAction>(RecordingAction::TypeName); },
              ::testing::ThrowsMessage<std::invalid_argument>(
                  "The graph task type 'Vantorel.Testing.RecordingAction' is already registered"));

  // Both members name types that the registry knows. The selector is created and the second member
  // is ignored without an error.
  auto executer = ReflectionUtils::FromJsonType<IBehaviorExecuter>(
      R"({"SelectorNodeExecuter":"Vantorel.BehaviourGraph","SequenceNodeExecuter":"Vantorel.BehaviourGraph"})",
      registry);
  EXPECT_NE(dynamic_cast<SelectorNodeExecuter*>(executer.get()), nullptr);
  // The sequence executer exists but is not of the requested type, which is reported as an
  // exception and not as a null pointer.
  EXPECT_THROW(ReflectionUtils::FromJsonType<SelectorNodeExecuter>(
                   R"({"SequenceNodeExecuter":"Vantorel.BehaviourGraph"})", registry),
               std::invalid_argument);
}

}  // namespace
}  // namespace Vantorel::Testing
