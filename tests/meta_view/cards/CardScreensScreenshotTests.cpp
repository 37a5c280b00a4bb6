// The card panel, its switch mode, the card info screen and the rank-up screen as a player sees
// them: drawn offscreen by the SDL back-end, the way the executable's --screenshot draws its last
// frame, saved as card_panel.png, card_switch.png, card_info.png and rank_up.png in the test's
// working folder, and checked by regions.

#include <gtest/gtest.h>

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <filesystem>

#include "tests/meta_view/cards/CardScreensFixture.hpp"
#include "tests/meta_view/support/OffscreenScreenshot.hpp"

namespace Vantorel::Testing::Cards {
namespace {

using Testing::MetaView::OffscreenScreenshot;
using Testing::MetaView::Rgb;

class CardScreensScreenshotTest : public CardScreensTest {
 protected:
  OffscreenScreenshot shot{Host()};
};

TEST_F(CardScreensScreenshotTest, ThePanelShowsTheDeckAboveTheCollectionWithLockedCardsGreyed) {
  ASSERT_TRUE(shot.Ready());
  credits->SetCredits("SoftCurrency", 1500, "test");
  CardInventoryScreenView* panel = OpenCardPanel();
  ASSERT_NE(panel, nullptr);
  Host().StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "card_panel.png");

  const Rgb cardFace{0xed, 0xe6, 0xd1};
  const Rgb gold{0xf2, 0xb8, 0x4b};
  // Five deck slots in a row under the title, each with its name on the card's face.
  for (int x : {74, 172, 270, 368, 466}) EXPECT_GT(shot.CountNear(x - 35, 180, x + 35, 198, cardFace, 30), 400) << "slot at " << x;
  // The first collection row's cards are owned (bright), the last row's are locked (greyed).
  EXPECT_GT(shot.CountNear(40, 400, 135, 440, cardFace, 30), 1500) << "an owned card";
  EXPECT_LT(shot.CountNear(40, 745, 135, 785, cardFace, 30), 50) << "a locked card";
  EXPECT_GT(shot.CountNear(170, 870, 370, 940, gold), 6000) << "the back button";
}

TEST_F(CardScreensScreenshotTest, TheInfoScreenShowsTheCardItsStatsAndTheUpgradeButtons) {
  ASSERT_TRUE(shot.Ready());
  credits->SetCredits("SoftCurrency", 1500, "test");
  credits->SetCredits("UnitCard_006", 1, "test");
  CardInventoryScreenView* panel = OpenCardPanel();
  ASSERT_NE(panel, nullptr);
  Tap(*panel->inventoryOwnedCardsDictionary.at("006"));
  Settle();
  Host().StepFrames(10);
  ASSERT_NE(FindOne<CardInfoScreenView>(), nullptr) << ::testing::PrintToString(log->Messages());
  shot.Shoot(std::filesystem::current_path() / "card_info.png");

  const Rgb gold{0xf2, 0xb8, 0x4b};
  const Rgb cardFace{0xed, 0xe6, 0xd1};
  const Rgb green{0x6d, 0xef, 0x6d};
  EXPECT_GT(shot.CountNear(60, 90, 480, 140, gold), 15000) << "header";
  EXPECT_GT(shot.CountNear(50, 305, 190, 335, cardFace, 30), 2000) << "the big card";
  EXPECT_GT(shot.CountNear(50, 655, 250, 700, gold), 6000) << "level-up button, affordable";
  EXPECT_LT(shot.CountNear(290, 655, 490, 700, gold), 500) << "rank-up button, faded: one copy of two";
  EXPECT_GT(shot.CountNear(265, 415, 375, 432, green), 1200) << "rank progress: half full";
  EXPECT_LT(shot.CountNear(50, 780, 250, 845, green), 500) << "equip button, faded: the card is in the deck";
}

TEST_F(CardScreensScreenshotTest, SwitchModeShowsTheChosenCardAloneUnderTheDeck) {
  ASSERT_TRUE(shot.Ready());
  world.service->AddNewCard("010");
  CardInventoryScreenView* panel = OpenCardPanel();
  ASSERT_NE(panel, nullptr);
  panel->ActivateCardSwitchMode(world.Card("010"));
  Host().StepFrames(5);
  shot.Shoot(std::filesystem::current_path() / "card_switch.png");
  const Rgb cardFace{0xed, 0xe6, 0xd1};
  const Rgb button{0x2c, 0x3f, 0x66};
  EXPECT_GT(shot.CountNear(200, 590, 340, 612, cardFace, 30), 1500) << "the chosen card";
  EXPECT_GT(shot.CountNear(170, 770, 370, 820, button), 5000) << "the cancel button";
}

TEST_F(CardScreensScreenshotTest, TheRankUpScreenShowsTheCardAndBothLevelCaps) {
  ASSERT_TRUE(shot.Ready());
  credits->SetCredits("UnitCard_002", 2, "test");
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  ASSERT_EQ(world.Card("002")->TryIncreaseRank(), IncreaseStatus::Successful);
  Await(View::Inventory::RankUpPopupView::Open(world.Card("002")));
  Settle();
  Host().StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "rank_up.png");
  const Rgb gold{0xf2, 0xb8, 0x4b};
  EXPECT_GT(shot.CountNear(60, 170, 480, 230, gold), 15000) << "header";
  EXPECT_GT(shot.CountNear(170, 710, 370, 775, gold), 8000) << "continue button";
}

}  // namespace
}  // namespace Vantorel::Testing::Cards

#endif  // VANTOREL_HAS_SDL
