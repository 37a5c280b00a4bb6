// The saga map and the stage list as a player sees them: the shipped hub over the shipped
// chapters drawn offscreen by the SDL back-end, saved as saga_map.png and stage_list.png in the
// test's working folder, and checked by regions.

#include <gtest/gtest.h>

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <filesystem>
#include <string>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "stages/progression/ChapterConfig.hpp"
#include "tests/meta_view/saga/SagaFixture.hpp"
#include "tests/meta_view/support/HubStandIns.hpp"
#include "tests/meta_view/support/OffscreenScreenshot.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

class SagaScreenshotTest : public SagaFixture {
 protected:
  SagaScreenshotTest() {
    auto order = Await(host.Content().LoadAssetAsync<ChapterProgressionOrderConfig>("ChapterProgressionOrderConfig"));
    if (order) chapters->slots = order->ChapterOrder();
    chapters->chapterStates = {{"Chapter_01", State::Complete}, {"Chapter_02", State::Unlocked}};
    chapters->stageStates = {{"Stage_01", State::Complete}, {"Stage_02", State::Complete}, {"Stage_03", State::Complete},
                             {"Stage_04", State::Complete}, {"Stage_05", State::Unlocked}};
    for (const char* stageId : {"Stage_04", "Stage_05", "Stage_06", "Stage_07"}) {
      GiveRewards(stageId, {"SoftCurrency", "PlayerExperience"}, {"HardCurrency", "StandardGachaToken"});
    }
    credits->balances = {{"SoftCurrency", 12345}, {"HardCurrency", 250}, {"Energy", 30}};
    auto prices = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
    prices->values["GachaRemoteConfig"] = kStandardBoxPrices;
    ServiceLocator::GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(prices);
    Start();
  }

  OffscreenScreenshot shot{host};
};

TEST_F(SagaScreenshotTest, TheSagaMapAndTheStageListLookFinished) {
  ASSERT_TRUE(shot.Ready());
  Open("HubScreen");
  host.StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "saga_map.png");
  const Rgb parchment{0xf2, 0xe6, 0xc8};
  const Rgb gold{0xf2, 0xb8, 0x4b};
  const Rgb star{0xfc, 0xea, 0x2b};
  // The current chapter, centred in the map with its star, and both its neighbours whole: the
  // completed one above, the locked one below under its shade and faded like any control that
  // cannot be used; the path from the completed first chapter lit, the one to the locked chapter
  // not.
  EXPECT_GT(shot.CountNear(300, 330, 440, 410, parchment), 6000) << "chapter 2's button";
  EXPECT_GT(shot.CountNear(330, 320, 410, 400, Rgb{0x1b, 0x2a, 0x4a}, 60), 300) << "its number";
  EXPECT_GT(shot.CountNear(405, 300, 450, 340, star, 60), 200) << "chapter 2 is the current chapter";
  EXPECT_GT(shot.CountNear(100, 100, 240, 235, parchment), 6000) << "chapter 1's button, whole";
  EXPECT_GT(shot.CountNear(100, 520, 240, 655, Rgb{86, 100, 89}, 30), 6000) << "chapter 3 is shaded as locked";
  EXPECT_GT(shot.CountNear(240, 245, 350, 295, gold), 1000) << "the path of the completed chapter";
  EXPECT_LT(shot.CountNear(190, 455, 300, 505, gold), 50) << "no lit path towards the locked chapter";

  Open("StageSelectScreen");
  host.StepFrames(10);
  ASSERT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("StageSelectScreen"));
  shot.Shoot(std::filesystem::current_path() / "stage_list.png");
  const Rgb face{0x34, 0x50, 0x7f};
  const Rgb white{0xff, 0xff, 0xff};
  // Four stage buttons: "Stage 1" in white on its face, the unlocked second one framed in gold,
  // the locked third and fourth shaded.
  EXPECT_GT(shot.CountNear(60, 230, 200, 280, white, 40), 300) << "the first stage's label";
  EXPECT_GT(shot.CountNear(45, 325, 495, 331, gold), 1500) << "the unlocked stage's frame";
  EXPECT_LT(shot.CountNear(45, 213, 495, 219, gold), 50) << "no frame on a completed stage";
  EXPECT_GT(shot.CountNear(60, 445, 240, 530, Rgb{23, 38, 63}, 20), 8000) << "the third stage is shaded";
  EXPECT_GT(shot.CountNear(60, 230, 240, 300, face, 10), 4000) << "the first stage is not";
  // The header's banner and the overview's icons are drawn, not left as their plates.
  EXPECT_LT(shot.CountNear(45, 85, 120, 165, Rgb{0x14, 0x20, 0x3a}, 20), 75 * 80 - 800) << "the chapter's banner";
  EXPECT_GT(shot.CountNear(95, 775, 135, 815, star, 90), 300) << "the coin of the stage rewards";
  EXPECT_GT(shot.CountNear(345, 780, 390, 815, Rgb{0x8e, 0xd8, 0xf8}, 70), 150) << "the gem of the boss chest";
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView

#endif  // VANTOREL_HAS_SDL
