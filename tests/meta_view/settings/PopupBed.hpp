#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "stages/speed/IGameSpeedService.hpp"
#include "tests/meta_view/screens_support/ScreenStackFake.hpp"
#include "tests/presentation/audio/AudioTestBed.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

namespace Vantorel::Testing::MetaScreens {

// What the pause popup asks of the game speed and the stage, in one ordered record together
// with the hub's switches: "pause", "unpause", "abandon", "panel HubScreen".
struct PauseRecord {
  std::vector<std::string> calls;
};

class GameSpeedFake final : public IGameSpeedService {
 public:
  explicit GameSpeedFake(std::shared_ptr<PauseRecord> record) : record(std::move(record)) {}
  Engine::Event<float>& OnChangeSpeed() override { return changed; }
  bool IsPaused() const override { return paused; }
  void SetSpeed(float) override {}
  void Pause() override {
    paused = true;
    record->calls.push_back("pause");
  }
  void Unpause() override {
    paused = false;
    record->calls.push_back("unpause");
    if (onUnpause) onUnpause();
  }
  bool paused = false;
  std::function<void()> onUnpause;

 private:
  std::shared_ptr<PauseRecord> record;
  Engine::Event<float> changed;
};

// The game's content with the real screen flow over its bundles, the audio service and the
// persistent data, the game speed and the stage as fakes, and the hub's switcher as a fake that
// writes into the same record. Start-up counts as finished.
class PopupBed : public ::testing::Test {
 protected:
  PopupBed() {
    using ServiceLocator::GameServices;
    GameServices::RegisterService<BrannicGames::IAudioService>(audio);
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(hub);
    GameServices::RegisterService<IGameSpeedService>(speed);
    GameServices::RegisterService<IStageService>(stage);
    GameServices::SetInitialized();
    hub->alsoRecordTo = &record->calls;
    stage->onAbandon = [record = record] { record->calls.push_back("abandon"); };
  }

  // Opens the popup as the back key and the buttons do, and waits for its transition.
  void Open(const std::string& popup) {
    auto open = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(popup, true);
    ASSERT_GE(bed.host->StepUntil([&] { return open.IsCompleted(); }, 600), 0);
    Settle();
    ASSERT_TRUE(open.IsCompletedSuccessfully()) << FailureOf(open);
  }
  void Settle() {
    ASSERT_GE(bed.host->StepUntil([this] { return !flow->IsInTransition(); }, 600), 0);
    bed.host->StepFrame();
  }
  std::vector<std::string> Popups() const {
    std::vector<std::string> names;
    for (int index = 0; index < flow->GetPopupCount(); ++index) names.push_back(flow->GetPopupNameAtIndex(index));
    return names;
  }

  // The first component of the type in the loaded scenes, or null.
  template <class T>
  T* FindInScenes() {
    for (const auto& scene : bed.host->Scenes().GetLoadedScenes()) {
      for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
      }
    }
    return nullptr;
  }
  // The component of the type on the object of that name in the loaded scenes, or null.
  template <class T>
  T* Named(const std::string& name) {
    for (const auto& scene : bed.host->Scenes().GetLoadedScenes()) {
      for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (T* found = Named<T>(root, name)) return found;
      }
    }
    return nullptr;
  }
  void Click(const std::string& buttonName) {
    auto* button = Named<Engine::Button>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    ASSERT_TRUE(button->IsInteractable()) << buttonName;
    button->onClick().Invoke();
  }

  Vantorel::Testing::Audio::AudioTestBed bed;
  std::shared_ptr<BrannicGames::AudioService> audio = bed.Start(bed.GameLibrary());
  std::shared_ptr<BrannicGames::PersistentData> data = bed.Await(BrannicGames::PersistentData::Create(*bed.provider));
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{bed.host->Content(), bed.host->Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, bed.host->Scenes());
  std::shared_ptr<BrannicGames::ScreenFlow::ScreenFlowController> flow =
      std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, std::make_shared<BackKeyService>());
  std::shared_ptr<PauseRecord> record = std::make_shared<PauseRecord>();
  std::shared_ptr<HubPanelsFake> hub = std::make_shared<HubPanelsFake>();
  std::shared_ptr<GameSpeedFake> speed = std::make_shared<GameSpeedFake>(record);
  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();

 private:
  template <class T>
  static T* Named(Engine::GameObject* object, const std::string& name) {
    if (object->name() == name) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    for (int index = 0; index < object->transform().childCount(); ++index) {
      if (T* found = Named<T>(&object->transform().GetChild(index)->gameObject(), name)) return found;
    }
    return nullptr;
  }
};

}  // namespace Vantorel::Testing::MetaScreens
