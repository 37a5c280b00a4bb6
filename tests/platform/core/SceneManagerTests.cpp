/*
 * Checks which objects survive a scene load, which events SceneManager raises and in what order,
 * and how components are found across scenes. LifecycleRecorder components and event handlers
 * append short texts to a Log, so one comparison covers both the content and the order. Scenes are
 * created directly through SceneManager, and frames are stepped only where the lifecycle calls
 * need them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/core/LifecycleRecorder.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneManager;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LifecycleRecorder;
using Log = std::vector<std::string>;

namespace {

std::vector<std::string> Names(const std::vector<Scene>& scenes) {
  std::vector<std::string> names;
  for (const auto& scene : scenes) names.push_back(scene.name());
  return names;
}

const char* ModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

}  // namespace

TEST(SceneManager, SingleLoadKeepsOnlyTheObjectsMarkedToSurvive) {
  // Declared before the host, so it is destroyed after it: the recorders hold its address and may
  // still write during the host's teardown.
  Log log;
  EngineHost host;
  SceneManager& scenes = host.Scenes();
  Scene menu = scenes.CreateScene("Menu", LoadSceneMode::Single);
  GameObject* keeper = GameObject::Create("Back Key Object");
  keeper->AddComponent<LifecycleRecorder>(&log, "keeper");
  Engine::Object::DontDestroyOnLoad(keeper);
  GameObject* page = GameObject::Create("Page");
  page->AddComponent<LifecycleRecorder>(&log, "page");
  GameObject* pageChild = GameObject::Create("Child", page);
  Engine::Ref<GameObject> pageRef = page;

  // Starts after the valid call for keeper, so the captured warning can come only from the child.
  Engine::ScopedLogCapture capture;
  Engine::Object::DontDestroyOnLoad(pageChild);  // not a root: stays where it is
  EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
            (std::vector<std::string>{"DontDestroyOnLoad only works for root game objects: 'Child' has a parent"}));
  // Lets the start-up calls happen before the log is cleared, which leaves just the teardown
  // entries for the comparison after the load.
  host.StepFrame();
  log.clear();

  Scene battle = scenes.CreateScene("Battle", LoadSceneMode::Single);
  // No frame is stepped after the load, so the old scene's objects must be torn down within
  // CreateScene itself.
  EXPECT_EQ(log, (Log{"page:OnDisable", "page:OnDestroy"}));
  EXPECT_FALSE(pageRef);
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_EQ(scenes.GetActiveScene(), battle);
  EXPECT_EQ(Names(scenes.GetLoadedScenes()), (std::vector<std::string>{"Battle"}));
  EXPECT_EQ(keeper->scene(), scenes.GetPersistentScene());
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  // The one left is keeper. The search covers the persistent scene, although GetLoadedScenes does
  // not list it.
  EXPECT_EQ(scenes.FindObjectsOfType<LifecycleRecorder>().size(), 1u);
  log.clear();
  host.StepFrame();
  // Exactly one: moving to the persistent scene must neither drop the object from the update nor
  // enter it twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "keeper:Update"), 1);
}

TEST(SceneManager, RaisesLoadedUnloadedAndActiveChangedWithSceneNames) {
  EngineHost host;
  SceneManager& scenes = host.Scenes();
  Log events;
  scenes.sceneLoaded.Add([&](const Scene& s, LoadSceneMode mode) {
    events.push_back("loaded " + s.name() + " " + ModeName(mode));
  });
  scenes.sceneUnloaded.Add([&](const Scene& s) { events.push_back("unloaded " + s.name()); });
  scenes.activeSceneChanged.Add([&](const Scene& previous, const Scene& next) {
    events.push_back("active " + previous.name() + " -> " + next.name());
  });

  // The first scene becomes active by itself, even when loaded additively, so the first event has
  // an empty previous name.
  scenes.CreateScene("A");
  Scene b = scenes.CreateScene("B");
  EXPECT_TRUE(scenes.SetActiveScene(b));
  // B is the active scene here, so A takes over first and "active B -> A" comes before "unloaded
  // B".
  EXPECT_TRUE(scenes.UnloadSceneAsync("B").IsCompleted());
  EXPECT_FALSE(scenes.UnloadSceneAsync("B").IsValid()) << "no loaded scene has that name any more";
  // The handle still exists, but its scene is unloaded, so the call is refused and raises no
  // event.
  EXPECT_FALSE(scenes.SetActiveScene(b));
  // A single load unloads the old scene before it activates the new one, and reports the load
  // last.
  scenes.CreateScene("C", LoadSceneMode::Single);

  EXPECT_EQ(events, (Log{"active  -> A", "loaded A Additive", "loaded B Additive", "active A -> B", "active B -> A",
                         "unloaded B", "unloaded A", "active A -> C", "loaded C Single"}));
  EXPECT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(scenes.GetSceneByName("C"), scenes.GetActiveScene());
  EXPECT_FALSE(scenes.GetSceneByName("A").IsValid());
}

TEST(SceneManager, FindsComponentsAcrossLoadedScenesInOrder) {
  Log log;
  EngineHost host;
  SceneManager& scenes = host.Scenes();
  Scene first = scenes.CreateScene("First");
  Scene second = scenes.CreateScene("Second");
  // Created before B but in the later scene, so a search in order of creation would return the two
  // the wrong way round.
  GameObject* a = scenes.CreateGameObject("A", second);
  a->AddComponent<LifecycleRecorder>(&log, "a");
  GameObject* b = scenes.CreateGameObject("B", first);
  b->AddComponent<LifecycleRecorder>(&log, "b");
  GameObject* hidden = scenes.CreateGameObject("Hidden", first);
  hidden->AddComponent<LifecycleRecorder>(&log, "hidden");
  // An inactive object is left out of the plain search, which finds 2, and included when true is
  // passed, which finds 3.
  hidden->SetActive(false);

  auto active = scenes.FindObjectsOfType<LifecycleRecorder>();
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(&active[0]->gameObject(), b) << "scenes in load order";
  EXPECT_EQ(&active[1]->gameObject(), a);
  EXPECT_EQ(scenes.FindObjectsOfType<LifecycleRecorder>(true).size(), 3u);
  // B and Hidden: inactive roots count too.
  EXPECT_EQ(first.rootCount(), 2);

  // Parenting across scenes moves the child to its parent's scene.
  a->SetParent(b);
  EXPECT_EQ(a->scene(), first);
  // A was the only root of this scene. As a child of B it is a root nowhere.
  EXPECT_EQ(second.rootCount(), 0);
}
