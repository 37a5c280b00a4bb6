#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/TestPaths.hpp"

namespace Vantorel::Testing::ScreenFlowTest {

// Test screens and popups in bundles of their own (tests/presentation/screen_flow/data): the
// roots "HubScreen" (two scenes) and "GameplayScreen", "StageSelectScreen", the popups
// "SummonUnitPopup", "StageVictoryPopup" and "StackablePopup" (stacks over itself), and the
// faulty "BrokenScreen" (its scene is in no bundle) and "EmptyScreen" (no scenes). The loading
// scene is animated: 200 ms after loading, 100 ms before unloading.
class ScreenFlowFixture : public ::testing::Test {
 protected:
  ScreenFlowFixture() {
    host.Scenes().sceneLoaded.Add(
        [this](const Engine::Scene& scene, Engine::LoadSceneMode) { sceneEvents.push_back("+" + scene.name()); });
    host.Scenes().sceneUnloaded.Add([this](const Engine::Scene& scene) { sceneEvents.push_back("-" + scene.name()); });
  }

  // Steps frames until the task is done; fails the test when it takes more than ten seconds.
  template <class T>
  void Finish(const Engine::Task<T>& task) {
    ASSERT_GE(host.StepUntil([&] { return task.IsCompleted(); }, 600), 0) << "still pending";
  }
  void Push(const std::string& name) {
    auto task = stack->PushScreen(name);
    Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
  }
  std::vector<std::string> Names(const std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr>& configs) const {
    std::vector<std::string> names;
    for (const auto& config : configs) names.push_back(config->ScreenName);
    return names;
  }
  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : host.Scenes().GetLoadedScenes()) names.push_back(scene.name());
    return names;
  }
  std::vector<std::string> TakeSceneEvents() { return std::exchange(sceneEvents, {}); }

  ScopedGameServices services;
  mutable EngineHost host{TestDataDir("presentation/screen_flow")};
  Engine::ScopedLogCapture log;
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
  std::vector<std::string> sceneEvents;
};

}  // namespace Vantorel::Testing::ScreenFlowTest
