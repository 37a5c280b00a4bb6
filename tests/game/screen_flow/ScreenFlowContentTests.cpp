/*
 * Checks the bundle folders on disk against the manifest, then builds the scene stack over those
 * same bundles and loads its loading scene. The sorted list read from the manifest serves twice:
 * it is compared with the folders, and later searched for the bundle of each scene a screen names.
 * The manifest bundle is opened directly first and must be released before the provider is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/StoragePaths.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"

using BrannicGames::AssetBundleSimplified::BundleResourcesProvider;
using BrannicGames::ScreenFlow::SceneStackManager;
using Vantorel::Testing::EngineHost;

// The game's own bundles: the manifest knows every bundle folder, and the screen flow starts
// over the configs bundle and can show its loading scene.
TEST(ScreenFlowContent, TheManifestListsEveryBundleAndTheLoadingSceneLoads) {
  EngineHost host;
  std::vector<std::string> folders;
  for (const auto& folder :
       std::filesystem::directory_iterator(Engine::StoragePaths::DefaultStreamingAssetsPath() / "Bundles" / "Android")) {
    const std::string name = folder.path().filename().string();
    // Loose files are skipped, and so is the folder named after the manifest bundle itself, so
    // only the remaining folders have to match the list.
    if (folder.is_directory() && name != BundleResourcesProvider::BUNDLE_MANIFEST_NAME) folders.push_back(name);
  }
  auto manifestBundle = host.Content().LoadBundle(BundleResourcesProvider::BUNDLE_MANIFEST_NAME);
  auto manifest = manifestBundle->LoadAsset<Engine::AssetBundleManifest>(BundleResourcesProvider::MANIFEST_ASSET_NAME);
  ASSERT_NE(manifest, nullptr);
  std::vector<std::string> listed = manifest->GetAllAssetBundles();
  manifestBundle->Unload();  // the loader opens it itself
  // A directory iterator promises no order, so both lists are sorted before they are compared. The
  // binary search further down also relies on the manifest's list staying sorted.
  std::sort(folders.begin(), folders.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, folders);

  BundleResourcesProvider bundles(host.Content(), host.Scenes());
  SceneStackManager stack(bundles, host.Scenes());
  const auto& loading = stack.GetManagerConfig()->loadingScene;
  auto request = bundles.LoadScene(loading.BundleName, loading.SceneName, Engine::LoadSceneMode::Additive);
  auto loaded = request->Completion();
  // StepUntil gives a negative number when the ten frames run out; the assert then ends the test
  // before the outcome of an unfinished load is examined.
  ASSERT_GE(host.StepUntil([&] { return loaded.IsCompleted(); }, 10), 0);
  EXPECT_TRUE(loaded.IsCompletedSuccessfully()) << Vantorel::Testing::FailureOf(loaded);
  // Every screen and popup of the game names scenes of the listed bundles; each one adds its
  // configuration here, with whether it is a popup.
  std::vector<std::string> screens;
  for (const auto& config : stack.ScreenDescriptions()) {
    // The suffix makes the popup flag part of the compared text: a PausePopup that stopped being a
    // popup would appear as plain "PausePopup" and fail the match below, just as an added, dropped
    // or repeated screen does.
    screens.push_back(config->ScreenName + (config->IsPopup ? " (popup)" : ""));
    for (const auto& scene : config->Scenes)
      EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), scene.BundleName)) << config->ScreenName;
  }
  EXPECT_THAT(screens, ::testing::UnorderedElementsAre(
                           "GameplayScreen", "SettingsPopup (popup)", "PausePopup (popup)", "HubScreen",
                           "GenericRewardPopup (popup)", "PlayerLevelUpPopup (popup)", "PrivacyPolicyGDPR (popup)",
                           "FTUESlideshowPopup (popup)", "SummonUnitPopup (popup)", "RoomVictoryPopup (popup)",
                           "StageVictoryPopup (popup)", "StageDefeatPopup (popup)",
                           "GachaRewardScreen", "StoreScreen",
                           "InfoCardsPopup (popup)", "RankUpPopup (popup)", "SaveFailedPopup (popup)"));
}
