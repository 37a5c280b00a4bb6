// The hub as a player sees it: "HubScreen" drawn offscreen by the SDL back-end, the way the
// executable's --screenshot draws its last frame, saved as hub_screen.png in the test's working
// folder, and checked by regions: the bars, the balances, the buttons and a badge.

#include <gtest/gtest.h>

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <filesystem>
#include <memory>

#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "meta_view/rewards/PlayerLevelUpPopupView.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/support/FakeRewardsAndLevel.hpp"
#include "tests/meta_view/support/HubStandIns.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/meta_view/support/OffscreenScreenshot.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

class HubScreenshotTest : public MetaViewFixture {
 protected:
  HubScreenshotTest() {
    RegisterHubStandIns();
  }

  OffscreenScreenshot shot{host};
};

TEST_F(HubScreenshotTest, TheHubPanelShowsItsBarsBalancesButtonsAndTheGachaBadge) {
  ASSERT_TRUE(shot.Ready());
  credits->balances = {{"SoftCurrency", 12345}, {"HardCurrency", 250}, {"Energy", 30}};
  Start();
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  host.StepFrames(10);
  ASSERT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));
  shot.Shoot(std::filesystem::current_path() / "hub_screen.png");

  const Rgb bar{0x14, 0x20, 0x3a};
  const Rgb map{0x2a, 0x4d, 0x3a};
  const Rgb gold{0xf2, 0xb8, 0x4b};
  const Rgb button{0x2c, 0x3f, 0x66};
  const Rgb badge{0xe8, 0x40, 0x3a};
  const Rgb balanceText{0xff, 0xf3, 0xd6};
  // The top bar over the map, and the map between the bars.
  EXPECT_TRUE(OffscreenScreenshot::Near(shot.PixelAt(270, 4), bar)) << "top bar";
  EXPECT_TRUE(OffscreenScreenshot::Near(shot.PixelAt(8, 300), map)) << "map";
  // Each balance pill has its icon and its number's light pixels.
  EXPECT_GT(shot.CountNear(24, 26, 62, 60, balanceText, 255) -
                shot.CountNear(24, 26, 62, 60, Rgb{0x0b, 0x14, 0x24}, 10),
            200)
      << "coin icon";
  EXPECT_GT(shot.CountNear(70, 20, 158, 66, balanceText), 40) << "soft-currency balance text";
  EXPECT_GT(shot.CountNear(224, 20, 312, 66, balanceText), 20) << "hard-currency balance text";
  // The play button in gold with its dark label, and the chapter plate above it.
  EXPECT_GT(shot.CountNear(160, 745, 410, 825, gold), 8000) << "play button";
  EXPECT_GT(shot.CountNear(250, 760, 350, 810, Rgb{0x10, 0x18, 0x28}, 60), 100) << "play label";
  // The bottom bar's five buttons: the store and the base, which lead nowhere, faded into the
  // bar; and the gacha badge (250 hard currency pays the box).
  for (int x : {163, 270, 377}) {
    EXPECT_TRUE(OffscreenScreenshot::Near(shot.PixelAt(x - 44, 860), button)) << "bottom button at " << x;
  }
  const Rgb fadedButton{29, 46, 75};
  for (int x : {56, 484}) {
    EXPECT_TRUE(OffscreenScreenshot::Near(shot.PixelAt(x - 44, 860), fadedButton)) << "faded bottom button at " << x;
    EXPECT_FALSE(OffscreenScreenshot::Near(shot.PixelAt(x - 44, 860), button)) << "faded bottom button at " << x;
  }
  EXPECT_GT(shot.CountNear(400, 858, 424, 882, badge), 150) << "gacha badge";
  EXPECT_LT(shot.CountNear(186, 858, 210, 882, badge), 10) << "no card can progress: no cards badge";
}

TEST_F(HubScreenshotTest, TheLevelUpPopupShowsBothLevelsAndTheRewardOverTheHub) {
  ASSERT_TRUE(shot.Ready());
  auto playerLevel = std::make_shared<FakePlayerLevelService>();
  playerLevel->level = 4;
  playerLevel->levelRewards[3] = std::make_shared<UnlimitedCollectReward>(
      "level4", std::vector<BrannicGames::CreditAmount>{{"SoftCurrency", 500}, {"HardCurrency", 25}}, "PlayerLevel");
  ServiceLocator::GameServices::RegisterService<Mvp::PlayerLevel::IPlayerLevelService>(playerLevel);
  Start();
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  View::PlayerLevelUpPopupView::Open({});
  Settle();
  host.StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "level_up_popup.png");

  const Rgb panel{0x22, 0x34, 0x57};
  const Rgb gold{0xf2, 0xb8, 0x4b};
  EXPECT_TRUE(OffscreenScreenshot::Near(shot.PixelAt(270, 420), panel)) << "the popup's panel over the dimmed hub";
  const Rgb dimmedMap = shot.PixelAt(20, 200);
  EXPECT_LT(dimmedMap.g, 0x4d / 2) << "the map, dimmed";
  EXPECT_GT(dimmedMap.g, dimmedMap.r) << "the map, dimmed";
  EXPECT_GT(shot.CountNear(60, 260, 480, 330, gold), 10000) << "header";
  EXPECT_GT(shot.CountNear(160, 610, 380, 675, gold), 8000) << "continue button";
  // Two reward holders side by side in the middle, each with an icon.
  EXPECT_GT(shot.CountNear(150, 440, 390, 570, Rgb{0x0b, 0x14, 0x24}, 20), 3000) << "reward holders";
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView

#endif  // VANTOREL_HAS_SDL
