#include <gmock/gmock.h>
#include "tests/support/TestPaths.hpp"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/battle/graph/GraphFixture.hpp"

namespace Vantorel::Testing {
namespace {

using ::testing::HasSubstr;

class BehaviourGraphJson : public GraphFixture {};

std::string ReadTestFile(const std::string& relativePath) {
  std::ifstream file((TestDataDir("battle") / relativePath).string());
  if (!file) throw std::runtime_error("missing test file " + relativePath);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(BehaviourGraphJson, AGraphAuthoredAsJsonLoadsAndRuns) {
  const GraphContainer container = GraphContainer::Parse(ReadTestFile("graphs/SelectAndAct.json"));
  ASSERT_EQ(container.SerializedNodes.size(), 4u);
  EXPECT_EQ(container.NodeLinks[1], (NodeLinkData{"ready", "True", "act"}));
  const SerializedNode& ready = container.SerializedNodes[1];
  EXPECT_EQ(ready.NodeTitle(), "Ready to act?");
  EXPECT_EQ(ready.Position(), (GraphVector2{240.0f, 0.0f}));
  const auto fields = ready.ReadFieldDictionaries();
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->at(0).at("label").AttributeDict().at("SearchableElement"), "Questions");

  auto graph = Build(container);
  WatchNodeChanges(*graph);
  Engine::Task<GraphFinishStatus> run = graph->Run();
  ASSERT_GE(host.StepUntil([&] { return run.IsCompleted(); }, 30), 0);

  EXPECT_EQ(run.GetResult(), GraphFinishStatus::Succeeded);
  EXPECT_EQ(nodeChanges, Strings({"entry", "ready", "act", "null"}));
  EXPECT_EQ(log, Strings({"ask has target", "answer has target", "ask in range", "answer in range", "start strike",
                          "end strike", "start recover", "end recover"}));
}

TEST_F(BehaviourGraphJson, MalformedAssetsFailWithWhereAndWhat) {
  struct Case {
    const char* name;
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {"not JSON", R"({"SerializedNodes": [)", "Behaviour graph asset: the container: not valid JSON"},
      {"a number beyond a double", R"({"NodeLinks": [], "weight": 1e400})",
       "Behaviour graph asset: the container: not valid JSON"},
      {"not an object", R"([])", "the container: must be an object with NodeLinks and SerializedNodes"},
      {"a link without its port", R"({"NodeLinks": [{"BaseNodeGUID": "a", "TargetNodeGUID": "b"}]})",
       "Behaviour graph asset: link 0: 'PortName' is missing"},
      {"a node without a guid", R"({"SerializedNodes": [{"entryPoint": true}]})",
       "Behaviour graph asset: node 0: 'guid' is missing"},
      {"tasks that are not names", R"({"SerializedNodes": [{"guid": "a", "behaviorDatas": [{}]}]})",
       "node 0 ('a'): task 0 of 'behaviorDatas' has no type name"},
      {"a field list that is not text", R"({"SerializedNodes": [{"guid": "a", "serializedFieldsJson": []}]})",
       "node 0 ('a'): 'serializedFieldsJson' must be a string"},
      {"an entry point that is not a bool", R"({"SerializedNodes": [{"guid": "a", "entryPoint": "yes"}]})",
       "node 0 ('a'): 'entryPoint' must be true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT([&] { GraphContainer::Parse(c.json); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr(c.expected)));
  }
}

TEST_F(BehaviourGraphJson, MalformedFieldListsFailTheBuildNamingTheNode) {
  struct Case {
    const char* name;
    const char* fieldsJson;
    const char* expected;
  };
  const Case cases[] = {
      {"not JSON", "[{", "node 'n' serializedFieldsJson: not valid JSON"},
      {"not a list", "{}", "node 'n' serializedFieldsJson: must be a JSON array with one object per task"},
      {"an entry that is not an object", "[1]", "serializedFieldsJson entry 0: must be an object"},
      {"a bad field value", R"([{"label": {"name": "label", "type": "int[]", "value": ["x"]}}])",
       "Task field 'label': expects a list of whole numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json node = {{"guid", "n"},
                           {"entryPoint", true},
                           {"behaviorDatas", {RecordingAction::TypeName}},
                           {"serializedFieldsJson", c.fieldsJson}};
    const GraphContainer container = GraphContainer::FromJson({{"SerializedNodes", {node}}});
    EXPECT_THAT(BuildError(container), HasSubstr(c.expected));
  }
}

}  // namespace
}  // namespace Vantorel::Testing
