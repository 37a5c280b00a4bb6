#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/AddressableSceneLoader.hpp"
#include "services/analytics/AnalyticsService.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TestPaths.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

namespace Vantorel::Testing::Navigation {

// Scenes "Scenes/Start", "Scenes/A" to "Scenes/D" and "Scenes/Held" with one empty object each,
// the popup scene "Scenes/RewardPopup" (a UIPopup with two labels), "Scenes/EmptyPopup" (no
// popup) and the popup description "Popups/RewardPopupInfo" (localised keys "reward_title",
// "reward_body"). The Start scene is loaded and active, analytics records through the real
// service, and start-up has completed, so the scene loader starts reporting on its first frame.
class NavigationFixture : public ::testing::Test {
 protected:
  NavigationFixture() {
    analytics->AddAnalyticsSystem({recorder});
    analytics->Initialize();
    ServiceLocator::GameServices::RegisterService<BrannicGames::Analytics::IAnalytics>(analytics);
    auto start = host.Scenes().LoadSceneAsync("Scenes/Start");
    host.StepFrame();
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    ServiceLocator::GameServices::SetInitialized();
    recorder->Clear();
  }

  Vantorel::AddressableSceneLoader& Loader() { return Vantorel::AddressableSceneLoader::Instance(); }

  // Steps frames until the task is done; fails the test when it takes more than ten seconds.
  template <class T>
  T Finish(const Engine::Task<T>& task) {
    EXPECT_GE(host.StepUntil([&] { return task.IsCompleted(); }, 600), 0) << "still pending";
    return task.GetResult();
  }

  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : host.Scenes().GetLoadedScenes()) names.push_back(scene.name());
    return names;
  }

  ScopedGameServices services;
  mutable EngineHost host{TestDataDir("presentation/navigation")};
  Engine::ScopedLogCapture log;
  std::shared_ptr<BrannicGames::Logger> logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig{});
  std::shared_ptr<BrannicGames::Analytics::AnalyticsService> analytics =
      std::make_shared<BrannicGames::Analytics::AnalyticsService>(logger);
  std::shared_ptr<RecordingAnalyticsSystem> recorder = std::make_shared<RecordingAnalyticsSystem>();
};

}  // namespace Vantorel::Testing::Navigation
