/*
 * Takes behaviour graphs from JSON text to a finished run and checks the errors of each stage on
 * the way. Parse checks the shape of the container, Build also reads the field lists, and Load
 * applies the checks of a build with only the registry at hand. Field lists and executer types are
 * JSON texts stored as strings inside the outer JSON, so the outer parse does not look into them
 * and the limit on depth has to hold for each text separately.
 */
#include <gmock/gmock.h>
#include "tests/support/TestPaths.hpp"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/battle/graph/GraphFixture.hpp"

namespace Vantorel::Testing {
namespace {

using ::testing::HasSubstr;

class BehaviourGraphJson : public GraphFixture {};

// The path is relative to the battle test data. A missing file throws at once, because returning
// empty text would look like a malformed graph further on.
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
  // A node may have no field list, so the optional is checked before it is dereferenced.
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->at(0).at("label").AttributeDict().at("SearchableElement"), "Questions");

  auto graph = Build(container);
  // Has to come before Run, or the change to 'entry' could be missed.
  WatchNodeChanges(*graph);
  Engine::Task<GraphFinishStatus> run = graph->Run();
  // Gives the run at most 30 frames, with a negative result counting as not finished. GetResult is
  // read only after this has passed.
  ASSERT_GE(host.StepUntil([&] { return run.IsCompleted(); }, 30), 0);

  EXPECT_EQ(run.GetResult(), GraphFinishStatus::Succeeded);
  // The closing "null" is the change to no current node at the end of the run.
  EXPECT_EQ(nodeChanges, Strings({"entry", "ready", "act", "null"}));
  // The strict order shows that tasks of a node run one after another: a question is answered
  // before the next is asked, and the strike ends before the recovery starts.
  EXPECT_EQ(log, Strings({"ask has target", "answer has target", "ask in range", "answer in range", "start strike",
                          "end strike", "start recover", "end recover"}));
}

TEST_F(BehaviourGraphJson, MalformedAssetsFailWithWhereAndWhat) {
  struct Case {
    const char* name;
    const char* json;
    const char* expected;
  };
  // Errors name the place as closely as it is known: a node by its index, and by its guid as well
  // once that has been read. The two large numbers fail differently. 1e400 does not fit into a
  // double, so the JSON parser itself refuses it, while 1e39 parses and is then refused as a float
  // coordinate.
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
      {"a position beyond the float range", R"({"SerializedNodes": [{"guid": "a", "position": {"x": 1e39}}]})",
       "node 0 ('a') position: 'x' is out of the float range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT([&] { GraphContainer::Parse(c.json); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr(c.expected)));
  }
}

// `levels` nested arrays.
std::string Nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The field list of a recording action labelled "a" with one more field, "deep", holding `value`:
// the value sits three levels down (list, task entry, field).
std::string FieldsWithValue(const std::string& value) {
  // The value is pasted in as text instead of being built as a JSON object, so invalid, very deep
  // or very long values arrive unchanged.
  return R"([{"label": {"name": "label", "type": "string", "value": "a"},)"
         R"( "deep": {"name": "deep", "type": "List<object>", "value": )" +
         value + "}}]";
}

// One entry node running a recording action with `fieldsJson` as its field list.
GraphContainer OneActionGraph(const std::string& fieldsJson) {
  // The field list goes in as a string, so the container itself stays well formed whatever that
  // string holds, and errors can only come from reading the list. The braces around the task name
  // make it an array with one element.
  nlohmann::json node = {{"guid", "n"},
                         {"entryPoint", true},
                         {"behaviorDatas", {RecordingAction::TypeName}},
                         {"serializedFieldsJson", fieldsJson}};
  return GraphContainer::FromJson({{"SerializedNodes", {node}}});
}

TEST_F(BehaviourGraphJson, MalformedFieldListsFailTheBuildNamingTheNode) {
  struct Case {
    const char* name;
    std::string fieldsJson;
    const char* expected;
  };
  // The last case is valid JSON, because spaces may follow the empty list. The padding alone is 4
  // * 1024 * 1024 = 4194304 bytes, so together with the text around it only the size limit is
  // broken.
  const Case cases[] = {
      {"not JSON", "[{", "node 'n' serializedFieldsJson: not valid JSON"},
      {"not a list", "{}", "node 'n' serializedFieldsJson: must be a JSON array with one object per task"},
      {"an entry that is not an object", "[1]", "serializedFieldsJson entry 0: must be an object"},
      {"a bad field value", R"([{"label": {"name": "label", "type": "int[]", "value": ["x"]}}])",
       "Task field 'label': expects a list of whole numbers"},
      {"a value kind the format does not store", R"([{"label": {"name": "label", "type": "int", "value": {}}}])",
       "node 'n' serializedFieldsJson entry 0: field 'label': Type not implemented"},
      {"a number out of range", FieldsWithValue("[1e400]"),
       "node 'n' serializedFieldsJson: not valid JSON: [json.exception.out_of_range.406] number overflow"},
      // Content files are held to these limits; the text inside them is as much outside input.
      {"nested a hundred thousand levels deep", FieldsWithValue(Nested(100000)),
       "node 'n' serializedFieldsJson: nested deeper than 64 levels"},
      {"larger than a content file may be", FieldsWithValue("[]" + std::string(4 * 1024 * 1024, ' ')),
       "node 'n' serializedFieldsJson: larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(BuildError(OneActionGraph(c.fieldsJson)), HasSubstr(c.expected));
  }
}

TEST_F(BehaviourGraphJson, AFieldListNestedAsDeepAsAContentFileMayBeBuilds) {
  // The value already sits three levels down, so 61 more make 64, the deepest nesting allowed, and
  // 62 make 65. BuildError returns "(built)" when nothing was thrown.
  EXPECT_EQ(BuildError(OneActionGraph(FieldsWithValue(Nested(61)))), "(built)");
  EXPECT_THAT(BuildError(OneActionGraph(FieldsWithValue(Nested(62)))), HasSubstr("nested deeper than 64 levels"));
}

TEST_F(BehaviourGraphJson, LoadChecksWhatABuildWouldWithoutTheBuildersData) {
  // The authored graph's tasks need the "Log" extra data to be built, but not to be checked.
  const GraphContainer loaded = GraphContainer::Load(ReadTestFile("graphs/SelectAndAct.json"), registry);
  EXPECT_EQ(loaded.SerializedNodes.size(), 4u);

  // Written out as text because Load takes text and does the parsing itself. Links are optional,
  // since only the case with the doubled port needs them.
  auto graphText = [](const nlohmann::json& node, const nlohmann::json& links = nlohmann::json::array()) {
    return nlohmann::json{{"NodeLinks", links}, {"SerializedNodes", {node}}}.dump();
  };
  // The entry node shared by several cases, with tasks and field list as parameters so that a case
  // can break one and keep the other intact.
  auto entry = [](const nlohmann::json& tasks, const std::string& fieldsJson) {
    return nlohmann::json{
        {"guid", "n"}, {"entryPoint", true}, {"behaviorDatas", tasks}, {"serializedFieldsJson", fieldsJson}};
  };
  const nlohmann::json oneAction = {RecordingAction::TypeName};
  // Both links leave the port 'Next' of node 'n'. No node 'm' exists in the graph, yet the doubled
  // port is the error that is reported.
  const nlohmann::json twoLinks = {{{"BaseNodeGUID", "n"}, {"PortName", "Next"}, {"TargetNodeGUID", "n"}},
                                   {{"BaseNodeGUID", "n"}, {"PortName", "Next"}, {"TargetNodeGUID", "m"}}};
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  // The limit on depth is tried on each of the three texts: the container, a field list and an
  // executer type. The last of these is a string in a node that has no tasks, so nothing else in
  // that node gets in the way.
  const Case cases[] = {
      {"not JSON", "{", "Behaviour graph asset: the container: not valid JSON"},
      {"nested too deep", Nested(100000), "Behaviour graph asset: the container: nested deeper than 64 levels"},
      {"no nodes", R"({"SerializedNodes": []})", "A behaviour graph needs at least one node"},
      {"an unknown task", graphText(entry({"Nope.Task"}, "[{}]")), "Unknown graph task type 'Nope.Task'"},
      {"a short field list", graphText(entry(oneAction, "[]")), "has 1 tasks but 0 field dictionaries"},
      {"a field list nested too deep", graphText(entry(oneAction, FieldsWithValue(Nested(100000)))),
       "node 'n' serializedFieldsJson: nested deeper than 64 levels"},
      {"an executer type nested too deep",
       graphText({{"guid", "n"}, {"behaviorExecuterType", Nested(100000)}}),
       "is nested deeper than 64 levels"},
      {"two links from one port", graphText(entry(oneAction, FieldsWithValue("[]")), twoLinks),
       "has two links from its port 'Next'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each of these errors has to arrive as invalid_argument, so a caller of Load can handle bad
    // content by catching one type.
    EXPECT_THAT([&] { GraphContainer::Load(c.text, registry); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr(c.expected)));
  }
  EXPECT_TRUE(log.empty()) << "nothing is run or initialised";
}

}  // namespace
}  // namespace Vantorel::Testing
