/*
 * Checks how asset bundles, and the scenes inside them, are found, loaded and unloaded. Each test
 * writes JSON files into a content folder, starts a host on it and asks the host's content or
 * scenes for things by name. Asynchronous loads wait for a stepped frame, so tasks are looked at
 * before and after StepFrame; a quit cancels those still waiting. A bundle's scenes can be loaded
 * while the bundle is, which is why tests keep its handle in a variable even where nothing else
 * uses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/AssetBundle.hpp"
#include "platform/content/AssetBundleManifest.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"

using Engine::AssetBundle;
using Engine::ContentException;
using Engine::LoadSceneMode;
using Engine::Scene;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::FailureOf;
using namespace Vantorel::Testing::ContentTest;

namespace {

// The trailing slash lets a bundle's name be appended directly.
const std::string kBundles = "Bundles/Android/";

// Writes just the bundle's list of files; the files themselves have to be written separately under
// the same folder. Names go into the JSON as they are, so they must need no escaping.
void WriteBundle(ContentFolder& folder, const std::string& name, const std::vector<std::string>& files) {
  std::string list;
  for (const auto& file : files) list += (list.empty() ? "\"" : ", \"") + file + "\"";
  folder.Write(kBundles + name + "/manifest.json", R"({"$type": "AssetBundleManifest", "assets": [)" + list + "]}");
}

// The manifest bundle, a bundle of stages and a bundle holding one scene.
void WriteContent(ContentFolder& folder) {
  WriteBundle(folder, "Android", {"AssetBundleManifest.json"});
  // "screens" and "widgets" depend on each other, and "art" is reached by more than one path, so a
  // plain walk would run in circles or list a bundle twice.
  folder.Write(kBundles + "Android/AssetBundleManifest.json", R"({"$type": "AssetBundleManifest",
      "name": "AssetBundleManifest", "bundles": [
        {"name": "screens", "dependencies": ["widgets", "fonts"]},
        {"name": "widgets", "dependencies": ["art", "screens"]},
        {"name": "fonts", "dependencies": ["art"]},
        {"name": "art"}]})");
  WriteBundle(folder, "stages", {"Stages/first.json", "Stages/card.json"});
  folder.Write(kBundles + "stages/Stages/first.json", R"({"$type": "TestStageConfig", "name": "First", "order": 1})");
  folder.Write(kBundles + "stages/Stages/card.json", R"({"$type": "CardConfig"})");
  // The bundles this one depends on exist in the manifest alone and have no folder here; it loads
  // without them.
  WriteBundle(folder, "screens", {"Menu.json"});
  folder.Write(kBundles + "screens/Menu.json", R"({"$type": "Scene", "name": "Menu", "objects": [{"name": "Title"}]})");
}

}  // namespace

TEST(AssetBundleManifest, AnswersEveryDependencyOnceWhateverTheCycles) {
  ContentFolder folder;
  WriteContent(folder);
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  // The bundle's handle is dropped at the end of this statement, and the manifest goes on
  // answering without it.
  auto manifest = host.Content().LoadBundle("Android")->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);

  struct Case {
    std::string bundle;
    std::vector<std::string> all;
  };
  // Direct dependencies come first, in the manifest's order, then theirs. For "screens" that is
  // "widgets" and "fonts", then "art" through "widgets"; "screens" itself is met again on the way
  // and left out. A name that is not listed has no dependencies rather than being an error.
  for (const Case& c : std::vector<Case>{{"screens", {"widgets", "fonts", "art"}},
                                         {"widgets", {"art", "screens", "fonts"}},
                                         {"fonts", {"art"}},
                                         {"art", {}},
                                         {"not-listed", {}}}) {
    EXPECT_EQ(manifest->GetAllDependencies(c.bundle), c.all) << c.bundle;
  }
  EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"screens", "widgets", "fonts", "art"}));
}

TEST(AssetBundle, FindsOneAssetByNameOrFileAndLoadsOnTheNextFrame) {
  ContentFolder folder;
  WriteContent(folder);
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto bundle = host.Content().LoadBundle("stages");

  // Three ways to name one asset: the name inside its JSON, its file, and the file without its
  // extension.
  for (const char* name : {"First", "Stages/first.json", "Stages/first"}) {
    auto stage = bundle->LoadAsset<TestStageConfig>(name);
    ASSERT_NE(stage, nullptr) << name;
    EXPECT_EQ(stage->order, 1) << name;
  }
  // An asset of another type gives null just like a missing one, without an exception.
  EXPECT_EQ(bundle->LoadAsset<TestStageConfig>("card"), nullptr) << "a card is not a stage";
  EXPECT_EQ(bundle->LoadAsset<TestStageConfig>("missing"), nullptr);

  auto one = bundle->LoadAssetAsync<TestStageConfig>("First");
  auto all = bundle->LoadAllAssetsAsync<CardConfig>();
  EXPECT_FALSE(one.IsCompleted());
  host.StepFrame();
  ASSERT_TRUE(one.IsCompletedSuccessfully());
  EXPECT_EQ(one.GetResult(), bundle->LoadAsset<TestStageConfig>("First")) << "one shared instance";
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.GetResult().size(), 1u);

  // Unloaded before the load's frame: the load fails instead of reading a dropped bundle.
  auto late = bundle->LoadAssetAsync<TestStageConfig>("First");
  bundle->Unload();
  host.StepFrame();
  EXPECT_TRUE(late.IsFaulted());
}

TEST(AssetBundle, TwoAsyncLoadsOfOneBundleShareOneLoad) {
  ContentFolder folder;
  WriteContent(folder);
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  Engine::ScopedLogCapture log;

  auto first = host.Content().LoadBundleAsync("stages");
  auto second = host.Content().LoadBundleAsync("stages");
  // Equal ids mean the second call joined the load under way. A load of its own would be refused
  // as a duplicate, as the end of this test shows.
  EXPECT_EQ(first.Id(), second.Id());
  EXPECT_FALSE(first.IsCompleted()) << "bundles load on the frame loop";
  host.StepFrame();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(first.GetResult(), second.GetResult());
  EXPECT_TRUE(log.Sink().Messages(Engine::LogType::Error).empty());

  // Once loaded, a further load is a second bundle of that name, which the engine refuses.
  auto again = host.Content().LoadBundleAsync("stages");
  host.StepFrame();
  // The asynchronous form hands the refusal over in its task, the direct one throws it from the
  // call.
  EXPECT_TRUE(again.IsFaulted());
  EXPECT_THROW(host.Content().LoadBundle("stages"), ContentException);
}

TEST(AssetBundle, ItsScenesLoadByNameOnlyWhileItIsLoaded) {
  ContentFolder folder;
  WriteContent(folder);
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);

  // The scene exists in a bundle that is not loaded yet, so its name leads nowhere. The call still
  // returns a task, and the failure arrives in that.
  auto before = host.Scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
  host.StepFrame();
  EXPECT_EQ(FailureOf(before), "Unable to load scene 'Menu': not found");

  auto bundle = host.Content().LoadBundle("screens");
  auto loaded = host.Scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
  host.StepFrame();
  ASSERT_TRUE(loaded.IsCompletedSuccessfully()) << FailureOf(loaded);
  EXPECT_EQ(loaded.GetResult().rootCount(), 1);
  EXPECT_EQ(loaded.GetResult().GetRootGameObjects()[0]->name(), "Title");

  EXPECT_TRUE(host.Scenes().UnloadSceneAsync("Menu").IsValid());
  // The handle is still held here, so it is Unload itself that takes the scene out of reach. The
  // failure then reads the same as before the bundle was loaded.
  bundle->Unload();
  auto after = host.Scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
  host.StepFrame();
  EXPECT_EQ(FailureOf(after), "Unable to load scene 'Menu': not found");
}

// A bundle folder downloaded elsewhere loads like a shipped one, named by its folder.
TEST(AssetBundle, AFolderOutsideTheContentLoadsUnderItsFolderName) {
  ContentFolder folder;
  WriteContent(folder);
  // The host is not told about this second folder, so what is in it can be reached by path alone.
  ContentFolder downloads;
  downloads.Write("extra/manifest.json", R"({"$type": "AssetBundleManifest", "assets": ["Level.json"]})");
  downloads.Write("extra/Level.json", R"({"$type": "Scene", "name": "Level", "objects": [{"name": "Ground"}]})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);

  // Appending an empty part leaves the path ending in a separator. Its last component is then
  // empty, so the bundle's name has to come from the one before.
  auto bundle = host.Content().LoadBundleFromFolder(downloads.Path() / "extra" / "");
  EXPECT_EQ(bundle->name(), "extra") << "a trailing separator names the same folder";
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Level.json"}));
  EXPECT_THROW(host.Content().LoadBundleFromFolder(downloads.Path() / "extra"), ContentException) << "loaded already";
  auto scene = host.Scenes().LoadSceneAsync("Level");
  host.StepFrame();
  EXPECT_TRUE(scene.IsCompletedSuccessfully()) << FailureOf(scene);

  EXPECT_THROW(host.Content().LoadBundleFromFolder(downloads.Path() / "missing"), ContentException);
  EXPECT_THROW(host.Content().LoadBundleFromFolder(".."), ContentException) << "no bundle name";
  auto later = host.Content().LoadBundleFromFolderAsync(downloads.Path() / "missing");
  host.StepFrame();
  EXPECT_TRUE(later.IsFaulted());
}

TEST(SceneLoadOperation, HeldActivationKeepsTheSceneOutUntilAllowed) {
  ContentFolder folder;
  WriteContent(folder);
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto bundle = host.Content().LoadBundle("screens");  // loaded while someone holds it
  std::vector<std::string> announced;
  host.Scenes().sceneLoaded.Add([&](const Scene& scene, LoadSceneMode) { announced.push_back(scene.name()); });

  auto operation = host.Scenes().LoadSceneOperation("Menu", LoadSceneMode::Additive);
  // Must come before the first frame is stepped, as that frame would otherwise finish the load and
  // bring the scene in.
  operation->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
  host.StepFrames(3);
  EXPECT_FALSE(operation->isDone());
  // While activation is held, progress rests at 0.9 however many frames pass. It reaches 1 when
  // the scene is in.
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(host.Scenes().GetSceneByName("Menu").IsValid());
  EXPECT_TRUE(announced.empty());

  operation->SetAllowSceneActivation(true);
  EXPECT_FALSE(operation->isDone()) << "it finishes in the next frame";
  host.StepFrame();
  ASSERT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_TRUE(host.Scenes().GetSceneByName("Menu").isLoaded());
  EXPECT_EQ(announced, (std::vector<std::string>{"Menu"}));
  EXPECT_TRUE(operation->Completion().IsCompletedSuccessfully());
}

// No frame comes after the quit to load what still waits: those loads are canceled at once, so
// what waits for them finishes while it is alive, and nothing is loaded afterwards.
TEST(SceneLoadOperation, TheQuitCancelsTheLoadsThatStillWaitAndLoadsNothingAfterwards) {
  ContentFolder folder;
  WriteContent(folder);
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto bundle = host.Content().LoadBundle("screens");
  auto held = host.Scenes().LoadSceneOperation("Menu", LoadSceneMode::Additive);
  held->SetAllowSceneActivation(false);
  host.StepFrame();
  ASSERT_FLOAT_EQ(held->progress(), 0.9f);
  // Created after the frame above, so the quit meets two loads at different stages: one held at
  // 0.9 and one that has not begun.
  auto posted = host.Scenes().LoadSceneOperation("Menu", LoadSceneMode::Additive);  // due next frame
  std::vector<std::string> endedInTheQuit;
  // The raw pointers stay valid because held and posted own the operations until the test ends.
  for (auto* operation : {held.get(), posted.get()}) {
    // Runs during the quit and records "canceled" only if the loop already says it has quit, so
    // code woken by the cancellation can tell why.
    operation->Completion().ContinueWith([&endedInTheQuit, &host, operation] {
      endedInTheQuit.push_back(operation->Completion().IsCanceled() && host.Loop().HasQuit() ? "canceled" : "other");
    });
  }

  host.Loop().NotifyQuitting();
  EXPECT_EQ(endedInTheQuit, (std::vector<std::string>{"canceled", "canceled"}));
  // Progress of 1 means the operation has ended, not that its scene was loaded; a cancelled one
  // reads the same.
  EXPECT_FLOAT_EQ(posted->progress(), 1.0f);
  EXPECT_TRUE(host.Scenes().LoadSceneOperation("Menu", LoadSceneMode::Additive)->Completion().IsCanceled())
      << "a load asked for after the quit";

  // Allowing activation now must not revive the held load, and the frames give it the chance to
  // show that it would.
  held->SetAllowSceneActivation(true);
  host.StepFrames(2);
  EXPECT_FALSE(host.Scenes().GetSceneByName("Menu").IsValid()) << "a canceled load builds nothing";
}
