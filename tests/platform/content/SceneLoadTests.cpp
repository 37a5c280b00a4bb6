/*
 * Scene files are written to a temporary content folder and loaded by a host opened on that
 * folder, and the resulting objects, or the failure text, are checked. LoadSceneAsync only hands
 * back a task; the load finishes inside the following StepFrame, so results and failures are read
 * after that step. The tests cover wired events that call operations on a Counter, broken scenes
 * that must leave the loaded ones as they were, and template instances placed among the roots.
 * ArenaScene supplies the JSON for the first two, with the faulty part spliced in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::Task;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::FailureOf;
using namespace Vantorel::Testing::ContentTest;

namespace {

// Keeps the order of GetRootGameObjects, so comparing the result checks the order of the roots as
// well as their names.
std::vector<std::string> RootNames(const Scene& scene) {
  std::vector<std::string> names;
  for (auto* root : scene.GetRootGameObjects()) names.push_back(root->name());
  return names;
}

// A button wired to a counter, with `clicks` as the button's onClick bindings.
std::string ArenaScene(const std::string& name, const std::string& clicks, const std::string& extraComponent = "") {
  // Both parameters are pasted in as raw JSON. `clicks` must be a complete array, and
  // `extraComponent` must start with a comma because it follows the WiredButton inside the
  // components array. The counter can be reached through its object, id 2, or directly through its
  // component, id 20. Its peer names id 20, its own id, so a correct load makes it point at
  // itself.
  return R"({"$type": "Scene", "name": ")" + name + R"(", "address": "Scenes/)" + name + R"(", "objects": [
    {"name": "Button", "id": 1, "components": [
      {"$type": "WiredButton", "onClick": )" + clicks + R"(,
       "onValue": [{"target": 2, "component": "Counter", "operation": "Add", "passArgument": true}]})" +
         extraComponent + R"(]},
    {"name": "Counter", "id": 2, "position": [1, 2, 0],
     "components": [{"$type": "Counter", "id": 20, "peer": {"$id": 20}}]}]})";
}

}  // namespace

TEST(SceneLoad, BuildsTheObjectsAndBindsTheirWiredEvents) {
  ContentFolder folder;
  // The bindings mix both ways of naming a target: a component id alone (20), or an object id with
  // a component name (2 and "Counter"). Between them they take no argument, a number, a string and
  // a reference to an object of the same file.
  folder.Write("Scenes/Arena.json", ArenaScene("Arena", R"([
      {"target": 20, "operation": "Reset"},
      {"target": 2, "component": "Counter", "operation": "Add", "argument": 5},
      {"target": 20, "operation": "SetText", "argument": "hi"},
      {"target": 20, "operation": "Link", "argument": {"$id": 2}}])"));
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);

  Task<Scene> load = host.Scenes().LoadSceneAsync("Arena", LoadSceneMode::Single);
  EXPECT_FALSE(load.IsCompleted());
  // One frame is enough for the whole load. Without it the task would still be pending, as the
  // check above shows.
  host.StepFrame();
  ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
  Scene arena = load.GetResult();
  EXPECT_EQ(arena.name(), "Arena");
  EXPECT_EQ(host.Scenes().GetActiveScene(), arena);
  EXPECT_EQ(RootNames(arena), (std::vector<std::string>{"Button", "Counter"}));

  // The indexes follow the order of the objects in the file: the button first, the counter second.
  GameObject* counterObject = arena.GetRootGameObjects()[1];
  auto* counter = counterObject->GetComponent<Counter>();
  auto* button = arena.GetRootGameObjects()[0]->GetComponent<WiredButton>();
  ASSERT_TRUE(counter && button);
  EXPECT_EQ(counterObject->transform().position(), (Engine::Vector3{1, 2, 0}));
  EXPECT_EQ(counter->peer.Get(), counter);

  // One Invoke runs the four bindings in file order. The last entry reads "Link Counter" because
  // local id 2 is the object with that name.
  button->onClick.Invoke();
  EXPECT_EQ(counter->calls, (std::vector<std::string>{"Reset", "Add 5", "SetText hi", "Link Counter"}));
  // The binding has passArgument set, so the 7 given to Invoke becomes the argument of Add. After
  // Reset, the click added 5, and 5 + 7 gives 12.
  button->onValue.Invoke(7);
  EXPECT_EQ(counter->total, 12);

  // A binding whose target is gone is skipped.
  Engine::Object::Destroy(counterObject);
  // No frame has been stepped since Destroy, so the counter's memory can still be read. Its calls
  // stay at 5: four from the first click and one from onValue, none from this click.
  button->onClick.Invoke();
  EXPECT_EQ(counter->calls.size(), 5u);

  // The same scene again, by address and additively: a second, separate copy.
  auto second = host.Scenes().LoadSceneAsync("Scenes/Arena", LoadSceneMode::Additive);
  host.StepFrame();
  ASSERT_TRUE(second.IsCompletedSuccessfully()) << FailureOf(second);
  // The count is the first arena plus its copy. An additive load neither unloads the earlier scene
  // nor takes over as the active one.
  EXPECT_EQ(host.Scenes().sceneCount(), 2);
  EXPECT_EQ(host.Scenes().GetActiveScene(), arena);
}

TEST(SceneLoad, ABrokenSceneFailsAtLoadAndLeavesTheLoadedScenesAlone) {
  // One row is one fault: the button's bindings, any extra component text, and the message that
  // the load must fail with.
  struct Case {
    std::string clicks;
    std::string extraComponent;
    std::string expected;  // part of the message
  };
  // Prefix shared by the faults found while reading binding 0 of onClick. The last two rows spell
  // out their own text, because an unknown local id is reported against "item 0" of the field and
  // an unregistered type against the component itself.
  const std::string at = "Unable to load scene 'Bad': Scenes/Bad.json: object 'Button': component 'WiredButton': field 'onClick', binding 0: ";
  const Case cases[] = {
      {R"([{"target": 2, "component": "Counter", "operation": "Explode"}])", "",
       at + "component 'Counter' has no operation 'Explode'"},
      {R"([{"target": 2, "component": "Counter", "operation": "Add"}])", "", at + "operation 'Add' needs an \"argument\""},
      {R"([{"target": 20, "operation": "Reset", "argument": 1}])", "", at + "argument: operation 'Reset' takes no argument"},
      {R"([{"target": 20, "operation": "Add", "argument": "x"}])", "", at + "argument: expected a whole number, got \"x\""},
      {R"([{"target": 20, "operation": "Add", "passArgument": true}])", "", at + "the event has no argument to pass"},
      {R"([{"target": 1, "component": "Counter", "operation": "Add", "argument": 1}])", "",
       at + "the object 'Button' has no component 'Counter'"},
      {R"([{"target": 99, "operation": "Add", "argument": 1}])", "",
       "Unable to load scene 'Bad': Scenes/Bad.json: object 'Button': component 'WiredButton': field 'onClick', item 0: no "
       "object or component in this file has the local id 99"},
      {"[]", R"(, {"$type": "Nope"})",
       "Unable to load scene 'Bad': Scenes/Bad.json: object 'Button': component 'Nope': 'Nope' is not a registered component type"},
  };
  for (const auto& c : cases) {
    // A new folder and host for every row, so nothing left over from one broken load can affect
    // the next.
    ContentFolder folder;
    folder.Write("Scenes/Bad.json", ArenaScene("Bad", c.clicks, c.extraComponent));
    EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
    // Stands for the scene that was open before the load. A successful Single load would replace
    // it, so finding it loaded and active afterwards shows that the failure came before anything
    // was unloaded.
    Scene old = host.Scenes().CreateScene("Old");
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Counter>();

    auto load = host.Scenes().LoadSceneAsync("Bad", LoadSceneMode::Single);
    host.StepFrame();
    // The whole text is compared, so a change to the path prefix fails the row just as a change to
    // the reason does.
    EXPECT_EQ(FailureOf(load), c.expected);
    EXPECT_TRUE(old.isLoaded()) << c.expected;
    EXPECT_EQ(host.Scenes().GetActiveScene(), old);
    // The one Counter is the keeper's. The broken file describes a Counter too, so a half-built
    // scene left behind would make it 2.
    EXPECT_EQ(host.Scenes().FindObjectsOfType<Counter>(true).size(), 1u) << "nothing of the broken scene remains";
    EXPECT_EQ(host.Scenes().FindObjectsOfType<WiredButton>(true).size(), 0u);
  }

  EngineHost host(Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly);
  // No file matches this name, so the message has no file path in it, unlike those in the table.
  auto missing = host.Scenes().LoadSceneAsync("Nope");
  host.StepFrame();
  EXPECT_EQ(FailureOf(missing), "Unable to load scene 'Nope': not found");
}

// A scene root may be an instance of a template: it is built from the template with its own
// local ids (the scene's ids do not clash with them), renamed, and awakened with the scene.
TEST(SceneLoad, BuildsTemplateInstancesAmongItsRootsAndRefusesThemBelowARoot) {
  ContentFolder folder;
  folder.Write("Templates/Counter.json", R"({"$type": "ObjectTemplate", "address": "templates/Counter", "root":
    {"name": "Counter", "id": 1, "components": [{"$type": "Counter", "id": 2, "peer": {"$id": 2}}]}})");
  // The ids are swapped against the template's: here 1 is the component and 2 the object, while in
  // the template 1 is the object and 2 the component. If the two shared one id table, a peer could
  // not resolve to its own component in both.
  folder.Write("Scenes/WithInstance.json", R"({"$type": "Scene", "name": "WithInstance", "objects": [
    {"name": "Own", "id": 2, "components": [{"$type": "Counter", "id": 1, "peer": {"$id": 1}}]},
    {"$template": "templates/Counter", "name": "Instance"}]})");
  // The same template reference, this time as a child of an ordinary object, which makes the load
  // fail.
  folder.Write("Scenes/Nested.json", R"({"$type": "Scene", "name": "Nested", "objects": [
    {"name": "Parent", "children": [{"$template": "templates/Counter"}]}]})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);

  auto load = host.Scenes().LoadSceneAsync("WithInstance", LoadSceneMode::Single);
  host.StepFrame();
  ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
  Scene scene = load.GetResult();
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"Own", "Instance"}));
  auto* own = scene.GetRootGameObjects()[0]->GetComponent<Counter>();
  auto* instance = scene.GetRootGameObjects()[1]->GetComponent<Counter>();
  ASSERT_TRUE(own && instance);
  // Both counters must point at themselves, which proves that "$id" was resolved separately for
  // the scene and for the instance.
  EXPECT_EQ(own->peer.Get(), own);
  EXPECT_EQ(instance->peer.Get(), instance);

  auto nested = host.Scenes().LoadSceneAsync("Nested", LoadSceneMode::Additive);
  host.StepFrame();
  ASSERT_TRUE(nested.IsFaulted());
  EXPECT_NE(FailureOf(nested).find("only a root object can be a template instance"), std::string::npos) << FailureOf(nested);
}
