// The hub and its panels at phone, tablet and desktop window shapes: laid out at that size from
// the shipped scenes, no element may leave the screen and no two controls may lie over each
// other (rectangles of the UI model, as a player would see them cut or covered).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "meta_view/rewards/PlayerLevelUpPopupView.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/support/FakeRewardsAndLevel.hpp"
#include "tests/meta_view/support/HubStandIns.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/layout/ScreenLayout.hpp"
#include "tests/support/layout/WindowShapes.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

class HubShapeTest : public MetaViewFixture, public ::testing::WithParamInterface<WindowShape> {
 protected:
  HubShapeTest() {
    RegisterHubStandIns();
    credits->balances = {{"SoftCurrency", 1234567}, {"HardCurrency", 25000}, {"Energy", 30}};
  }

  void OpenHub(const std::string& panel) {
    if (!started_) Start();
    started_ = true;
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(panel, false));
    Settle();
    host.StepFrames(10);
  }

  ScopedWindow window{GetParam()};

 private:
  bool started_ = false;
};

TEST_P(HubShapeTest, EachPanelOfTheHubFitsTheScreenWithNoControlOverAnother) {
  for (const char* panel : {"HubScreen", "StageSelectScreen", "CardInventoryScreen"}) {
    SCOPED_TRACE(panel);
    OpenHub(panel);
    ASSERT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string(panel));
    ExpectFitsTheScreen(host.Scenes());
  }
}

TEST_P(HubShapeTest, TheLevelUpPopupFitsOverTheHub) {
  auto playerLevel = std::make_shared<FakePlayerLevelService>();
  playerLevel->level = 4;
  playerLevel->levelRewards[3] = std::make_shared<UnlimitedCollectReward>(
      "level4", std::vector<BrannicGames::CreditAmount>{{"SoftCurrency", 500}, {"HardCurrency", 25}}, "PlayerLevel");
  ServiceLocator::GameServices::RegisterService<Mvp::PlayerLevel::IPlayerLevelService>(playerLevel);
  OpenHub("HubScreen");
  View::PlayerLevelUpPopupView::Open({});
  Settle();
  host.StepFrames(10);
  ExpectFitsTheScreen(host.Scenes());
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, HubShapeTest, ::testing::ValuesIn(kWindowShapes), ShapeName);

}  // namespace
}  // namespace Vantorel::Testing::MetaView
