/*
 * Checks how the bundle manager counts references, shares loads and releases bundles, using small
 * test bundles. Each test asks the fixture's one manager for bundles, assets or scenes by name,
 * steps frames where the request is asynchronous, and compares counters, loaded names and log
 * messages with exact expectations. Those comparisons need a clean start, so the constructor first
 * releases the configuration bundle and then clears the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "presentation/screen_flow/SceneStackManagerConfig.hpp"
#include "presentation/screen_flow/StackableScreenConfig.hpp"
#include "tests/presentation/screen_flow/ScreenFlowFixture.hpp"

using BrannicGames::ScreenFlow::SceneStackManagerConfig;
using BrannicGames::ScreenFlow::StackableScreenConfig;
using Counters = std::map<std::string, int>;
using Engine::LogType;
using ::testing::ElementsAre;

namespace Vantorel::Testing::ScreenFlowTest {
namespace {

class BundleResources : public ScreenFlowFixture {
 protected:
  // The scene stack has read its configurations; only the bundles of each test count here.
  BundleResources() {
    // Left loaded, this bundle would appear in the exact comparisons of counters and loaded names.
    // The log is cleared afterwards so that messages from the release go too.
    bundles.UnloadBundle("qv-screen-flow-configs-bundle");
    log.Sink().Clear();
  }
  // Returns a copy, so indexing the result changes nothing in the manager, and a name without a
  // counter reads as 0.
  Counters Counts() const { return bundles.GetDebugInterface().GetCurrentReferenceCounters(); }
  std::vector<std::string> Loaded() const { return bundles.GetDebugInterface().GetCurrentLoadedBundles(); }
};

// gameplay-screen needs battle-art, which needs shared-art; hub-screen needs shared-art. Each
// loaded bundle counts one reference on everything it needs, so shared-art counts gameplay-screen
// and battle-art.
TEST_F(BundleResources, CountReferencesThroughEveryDependencyAndWarnOnASecondRelease) {
  // The list covers indirect needs as well: shared-art is there because battle-art needs it.
  EXPECT_EQ(bundles.GetBundleDependencies("gameplay-screen"), (std::vector<std::string>{"battle-art", "shared-art"}));
  EXPECT_TRUE(bundles.GetBundleDependencies("popups").empty());

  ASSERT_NE(bundles.LoadBundle("gameplay-screen"), nullptr);
  EXPECT_EQ(Counts(), (Counters{{"battle-art", 1}, {"gameplay-screen", 1}, {"shared-art", 2}}));
  EXPECT_THAT(log.Sink().Messages(LogType::Log), ElementsAre("Loading bundle: gameplay-screen"));
  bundles.LoadBundle("gameplay-screen");
  EXPECT_EQ(Counts()["gameplay-screen"], 1) << "a cached bundle gains no reference";

  bundles.LoadBundle("hub-screen");
  // hub-screen adds its own reference and one on shared-art, 2 + 1 = 3; the other counters stay as
  // they were.
  EXPECT_EQ(Counts(), (Counters{{"battle-art", 1}, {"gameplay-screen", 1}, {"hub-screen", 1}, {"shared-art", 3}}));

  // One release undoes the whole chain: shared-art loses the references of gameplay-screen and
  // battle-art, 3 - 2 = 1, and the one left is hub-screen's. battle-art drops to none and is
  // unloaded.
  bundles.UnloadBundle("gameplay-screen");
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"hub-screen", "shared-art"})) << "shared-art is still needed";
  EXPECT_EQ(Counts(), (Counters{{"hub-screen", 1}, {"shared-art", 1}}));
  EXPECT_TRUE(log.Sink().Messages(LogType::Warning).empty());

  bundles.UnloadBundle("gameplay-screen");
  EXPECT_THAT(log.Sink().Messages(LogType::Warning), ElementsAre("gameplay-screen is already unloaded!"));
  EXPECT_EQ(Counts(), (Counters{{"hub-screen", 1}, {"shared-art", 1}})) << "a second release changes nothing";

  bundles.UnloadBundle("hub-screen");
  EXPECT_TRUE(Loaded().empty());
  // A fully released bundle leaves no entry at all, not an entry of 0.
  EXPECT_TRUE(Counts().empty());
  EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty());
}

TEST_F(BundleResources, TwoAsyncLoadsOfOneBundleShareOneLoadAndBothComplete) {
  // Both requests are made before any frame is stepped, so the second meets a load still under way
  // and joins it.
  auto first = bundles.LoadBundleAsync("popups");
  auto second = bundles.LoadBundleAsync("popups");
  EXPECT_EQ(bundles.AsyncBundleLoadsInFlight(), 1u);
  EXPECT_TRUE(first->keepWaiting());
  int callbacks = 0;
  // Added while the load is pending, so both callbacks wait for the frame that completes it.
  first->AddCallback([&](const auto&) { ++callbacks; });
  second->AddCallback([&](const auto&) { ++callbacks; });
  host.StepFrame();
  EXPECT_FALSE(first->keepWaiting());
  EXPECT_FALSE(second->keepWaiting());
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(first->Bundle, second->Bundle);
  EXPECT_EQ(Counts(), (Counters{{"popups", 1}}));
  EXPECT_EQ(bundles.AsyncBundleLoadsInFlight(), 0u);
  EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty()) << "no second bundle of the name";

  // Cached now: a further request is loaded at once, its callback runs at once.
  bool atOnce = false;
  bundles.LoadBundleAsync("popups")->AddCallback([&](const auto&) { atOnce = true; });
  EXPECT_TRUE(atOnce);

  // A dependency load fails the request like the main bundle's.
  auto missing = bundles.LoadBundleAsync("no-such-bundle");
  // The failure shows in the completion task, so the test looks at its state instead of asking for
  // a result.
  auto completion = missing->Completion();
  host.StepFrame();
  EXPECT_TRUE(completion.IsFaulted());
}

TEST_F(BundleResources, ASceneOfACachedBundleStartsAtOnceAndItsUnloadReleasesTheBundle) {
  bundles.LoadBundle("popups");
  // With the bundle cached, the scene operation exists as soon as the call returns; only the scene
  // itself still needs a frame.
  auto request = bundles.LoadScene("popups", "SummonScene", Engine::LoadSceneMode::Additive);
  EXPECT_NE(request->asyncOperation, nullptr) << "no bundle to wait for";
  EXPECT_TRUE(request->keepWaiting());
  // Loading the scene adds no reference to the cached bundle. The count of 1 is the one the
  // scene's unload gives back, which is enough to release the bundle.
  EXPECT_EQ(Counts(), (Counters{{"popups", 1}}));
  host.StepFrame();
  EXPECT_FALSE(request->keepWaiting());
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"SummonScene"}));

  auto unload = bundles.UnloadScene("popups", "SummonScene");
  // An invalid task means there was no such loaded scene, so validity is checked before waiting on
  // it.
  ASSERT_TRUE(unload.IsValid());
  Finish(unload);
  EXPECT_TRUE(LoadedScenes().empty());
  EXPECT_FALSE(bundles.IsBundleLoaded("popups"));
  EXPECT_FALSE(bundles.UnloadScene("popups", "SummonScene").IsValid()) << "no such loaded scene";
}

TEST_F(BundleResources, AssetRequestsFillInOrderAndGiveNullForAnotherType) {
  auto configs = bundles.LoadAllAssetsAsync<StackableScreenConfig>("qv-screen-flow-configs-bundle");
  // SummonScene is in this bundle, but as a scene. Asking for it as a configuration completes the
  // request with a null asset instead of failing it.
  auto wrongType = bundles.LoadAssetAsync<SceneStackManagerConfig>("popups", "SummonScene");
  std::string first;
  // Although the request asks for all assets, the callback receives a single one; the full list is
  // in AllAssets.
  configs->AddCallback([&](const auto& config) { first = config->ScreenName; });
  host.StepFrames(2);
  ASSERT_FALSE(configs->keepWaiting());
  EXPECT_EQ(first, "HubScreen") << "the first in the bundle's order";
  EXPECT_EQ(configs->AllAssets.size(), 8u);
  ASSERT_FALSE(wrongType->keepWaiting());
  EXPECT_EQ(wrongType->Asset(), nullptr);

  auto config = bundles.LoadAsset<SceneStackManagerConfig>("qv-screen-flow-configs-bundle", "SceneStackManagerConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->loadingScene.SceneName, "LoadingScene");
}

}  // namespace
}  // namespace Vantorel::Testing::ScreenFlowTest
