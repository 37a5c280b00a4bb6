#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/SingleCollectReward.hpp"
#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/saga/FakeChapters.hpp"
#include "tests/meta_view/support/FakeRewardsAndLevel.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/battle/RecordingStageService.hpp"
#include "tests/support/cards/EmptyCardService.hpp"

namespace Vantorel::Testing::MetaView {

// The shipped hub over chapters and stages in states the test sets, with reward packs it gives.
class SagaFixture : public MetaViewFixture {
 protected:
  using State = ProgressionSystem::ProgressionState;

  SagaFixture() {
    using ServiceLocator::GameServices;
    GameServices::RegisterService<IChapterService>(chapters);
    GameServices::RegisterService<IStageService>(stage);
    GameServices::RegisterService<IRewardsService>(std::make_shared<FakeRewardsService>());
    GameServices::RegisterService<Mvp::PlayerLevel::IPlayerLevelService>(std::make_shared<FakePlayerLevelService>());
    GameServices::RegisterService<ICardService>(std::make_shared<EmptyCardService>());
  }

  // A pack whose recurring reward and chest give these credits (amounts do not show).
  void GiveRewards(const std::string& stageId, const std::vector<std::string>& recurring,
                   const std::vector<std::string>& chest) {
    StageRewardsRemoteConfig pack;
    pack.RecurringStageReward = std::make_shared<UnlimitedCollectReward>("r_" + stageId, Credits(recurring), "StageReward");
    pack.StageChestReward = std::make_shared<SingleCollectReward>("c_" + stageId, Credits(chest), "StageReward");
    stage->rewardPacks[stageId] = pack;
  }

  // Opens a screen or hub panel and lets it settle.
  void Open(const std::string& name) {
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(name, false));
    Settle();
  }

  // A click as the pointer gives it: nothing while the button cannot be used.
  static void Click(Engine::Button* button) {
    ASSERT_NE(button, nullptr);
    Engine::PointerEventData pointer;
    button->OnPointerClick(pointer);
  }

  template <class T>
  std::vector<T*> All() {
    return host.Scenes().FindObjectsOfType<T>(true);
  }
  // The shown object's component of type T whose object has that name.
  template <class T>
  T* Named(const std::string& objectName) {
    for (auto* found : All<T>()) {
      if (found->name() == objectName) return found;
    }
    return nullptr;
  }
  // Whether the mark (a toggle on the object of that name under `root`) is on.
  static bool MarkOn(Engine::GameObject& root, const std::string& markName) {
    for (auto* toggle : root.GetComponentsInChildren<Engine::Toggle>(true)) {
      if (toggle->name() == markName) return toggle->isOn();
    }
    ADD_FAILURE() << "no mark " << markName << " under " << root.name();
    return false;
  }

  std::shared_ptr<FakeChapterService> chapters = std::make_shared<FakeChapterService>();
  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();

 private:
  static std::vector<BrannicGames::CreditAmount> Credits(const std::vector<std::string>& names) {
    std::vector<BrannicGames::CreditAmount> credits;
    for (const auto& name : names) credits.emplace_back(name, 10);
    return credits;
  }
};

}  // namespace Vantorel::Testing::MetaView
