// What the hub shows on the way back from a battle: the rewards popup, then the level-up popup,
// then the hub's own panel when a chapter was completed, each after the one before has closed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "meta_view/hub/HubSubScreenControllerView.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "stages/progression/SagaMapFeedbackHelper.hpp"
#include "tests/meta_view/support/FakeRewardsAndLevel.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using ScreenFlowExtensions::SceneLoaderScreenFlow;
using ServiceLocator::GameServices;
using View::HUB::HubSubScreensController;

class HubFeedbacksTest : public MetaViewFixture {
 protected:
  HubFeedbacksTest() {
    GameServices::RegisterService<IStageService>(stage);
    GameServices::RegisterService<IRewardsService>(rewards);
    GameServices::RegisterService<Mvp::PlayerLevel::IPlayerLevelService>(playerLevel);
    Start();
  }

  // The run's end as the stage service leaves it: its rewards granted when the hub asks, the
  // experience among them raising the level when `levelsUp`.
  void FinishRun(bool levelsUp, bool completesChapter) {
    stage->givePreviousRunRewards = [this, levelsUp] {
      rewards->GiveMultipleRewards({std::make_shared<UnlimitedCollectReward>(
                                       "run", std::vector<BrannicGames::CreditAmount>{{"SoftCurrency", 120}, {"PlayerExperience", 40}},
                                       "StageRewards")},
                                   false)
          .Forget();
      if (levelsUp) playerLevel->LevelUp();
    };
    if (completesChapter) SagaMapFeedbackHelper::SetPendingFeedback("Chapter_01");
  }

  // What is on top: the top popup, else the hub's shown panel.
  std::string Showing() {
    if (auto popup = flow->GetTopPopupName()) return *popup;
    auto panel = HubSubScreensController::GetCurrentScreen();
    return flow->GetCurrentScreenName() + "/" + panel.value_or("none");
  }
  // Once the popup has finished opening (its back-key action is set when its scene is made).
  void CloseTopPopupByBackKey() {
    Settle();
    flow->CallBackKeyAction();
    Settle();
  }

  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();
  std::shared_ptr<FakeRewardsService> rewards = std::make_shared<FakeRewardsService>();
  std::shared_ptr<FakePlayerLevelService> playerLevel = std::make_shared<FakePlayerLevelService>();
};

TEST_F(HubFeedbacksTest, AWonStageThatLevelsUpShowsRewardsThenLevelUpThenTheHubPanel) {
  FinishRun(/*levelsUp=*/true, /*completesChapter=*/true);
  playerLevel->level = 2;
  Await(SceneLoaderScreenFlow::OpenScreen("StageSelectScreen", false));
  Settle();
  EXPECT_EQ(Showing(), "GenericRewardPopup");
  host.StepFrames(30);
  EXPECT_EQ(Showing(), "GenericRewardPopup") << "waits for the player";

  CloseTopPopupByBackKey();
  EXPECT_EQ(Showing(), "PlayerLevelUpPopup");
  host.StepFrames(30);
  EXPECT_EQ(Showing(), "PlayerLevelUpPopup");

  CloseTopPopupByBackKey();
  host.StepFrames(2);
  EXPECT_EQ(Showing(), "HubScreen/HubScreen") << "the new chapter is shown on the hub's own panel";
}

TEST_F(HubFeedbacksTest, ALostRunShowsOnlyTheRewardsPopupAndStaysOnThePanelItReturnedTo) {
  FinishRun(/*levelsUp=*/false, /*completesChapter=*/false);
  Await(SceneLoaderScreenFlow::OpenScreen("StageSelectScreen", false));
  Settle();
  EXPECT_EQ(Showing(), "GenericRewardPopup");
  CloseTopPopupByBackKey();
  host.StepFrames(30);
  EXPECT_EQ(Showing(), "HubScreen/StageSelectScreen");
}

TEST_F(HubFeedbacksTest, SilentGrantsAddNoPopupButAPendingChapterStillShowsTheHubPanel) {
  stage->givePreviousRunRewards = [this] { rewards->GiveMultipleRewards({}, /*suppressFeedbacks=*/true).Forget(); };
  SagaMapFeedbackHelper::SetPendingFeedback("Chapter_01");
  Await(SceneLoaderScreenFlow::OpenScreen("CardInventoryScreen", false));
  Settle();
  host.StepFrames(2);
  EXPECT_EQ(Showing(), "HubScreen/HubScreen");
}

TEST_F(HubFeedbacksTest, AHubThatIsGoneHearsNoMoreLevelUpsOrGrants) {
  int heardByAnother = 0;
  rewards->given.Add([&](const RewardList&, bool) { ++heardByAnother; });
  Await(flow->PushScreen("HubScreen"));
  Settle();
  EXPECT_EQ(playerLevel->levelUp.Count(), 1u);
  EXPECT_EQ(rewards->given.Count(), 2u) << "the hub listens beside the other listener";
  for (const auto& scene : host.Scenes().GetLoadedScenes()) {
    for (auto* root : scene.GetRootGameObjects()) Engine::Object::Destroy(root);
  }
  host.StepFrame();
  EXPECT_EQ(playerLevel->levelUp.Count(), 0u);
  EXPECT_EQ(rewards->given.Count(), 1u);
  // A tester's "+ Exp" in the next battle, and another listener's grant, reach nobody here.
  playerLevel->LevelUp();
  rewards->GiveMultipleRewards({}, false).Forget();
  host.StepFrames(5);
  EXPECT_FALSE(flow->GetTopPopupName().has_value());
  EXPECT_EQ(heardByAnother, 1);
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
