#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_core/logger/Logger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/credits/CreditsViewService.hpp"
#include "meta_view/hub/HubSubScreensControllerService.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "tests/meta_view/support/FakeCredits.hpp"
#include "tests/meta_view/support/MemoryPersistentData.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TaskFailure.hpp"

namespace Vantorel::Testing::MetaView {

// The shipped content with the meta screens' services: in-memory credits and named values, the
// game's logger, the credit icons of the content, the real screen flow over the shipped
// bundles and the hub's switcher. Start-up counts as finished once Start() is called.
class MetaViewFixture : public ::testing::Test {
 protected:
  MetaViewFixture() {
    using ServiceLocator::GameServices;
    GameServices::RegisterService<BrannicGames::ICredits>(credits);
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    GameServices::RegisterService<BrannicGames::ILogger>(logger);
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(std::make_shared<View::HUB::HubSubScreensControllerService>());
    auto icons = Await(View::Credits::CreditsViewService::Create());
    GameServices::RegisterService<View::Credits::ICreditsViewService>(icons);
  }

  void Start() { ServiceLocator::GameServices::SetInitialized(); }

  // Steps frames until the task is done (at most ten seconds of frames) and returns its value.
  template <class T>
  T Await(Engine::Task<T> task) {
    host.StepUntil([&] { return task.IsCompleted(); }, 600);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
    if constexpr (!std::is_void_v<T>) return task.IsCompletedSuccessfully() ? task.GetResult() : T{};
  }
  // Until no screen transition has run for a few frames: a popup asked for after a transition
  // starts its own a frame or two later.
  void Settle() {
    int quietFrames = 0;
    host.StepUntil([&] { return (quietFrames = flow->IsInTransition() ? 0 : quietFrames + 1) > 3; }, 600);
  }

  // A copy of a shipped template at the root of the active scene.
  Engine::GameObject* Make(const std::string& address) {
    auto made = Await(host.Content().LoadAssetAsync<Engine::ObjectTemplate>(address));
    return made ? made->Instantiate() : nullptr;
  }

  ScopedGameServices services;
  EngineHost host;
  Engine::ScopedLogCapture log;
  std::shared_ptr<FakeCredits> credits = std::make_shared<FakeCredits>();
  std::shared_ptr<MemoryPersistentData> data = std::make_shared<MemoryPersistentData>();
  std::shared_ptr<BrannicGames::Logger> logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig());
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
  std::shared_ptr<BrannicGames::ScreenFlow::ScreenFlowController> flow =
      std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, std::make_shared<Vantorel::BackKeyService>());
};

}  // namespace Vantorel::Testing::MetaView
