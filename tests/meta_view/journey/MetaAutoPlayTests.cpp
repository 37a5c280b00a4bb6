// The self-player (--autoplay) between stages on the shipped hub: sent to the stage list, it goes
// back to the hub first while there is something to spend that makes its deck stronger, opens
// the gacha with its tokens, puts a rarer card in the deck and upgrades the deck's cards through
// the card panel and the info screen, all by the buttons a player presses, and only then presses
// the stage.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app_core/build_setup/AutoPlay.hpp"
#include "battle/cards/ICardService.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/hub/HubAutoPlay.hpp"
#include "tests/meta_view/journey/MetaJourney.hpp"

namespace Vantorel::Testing::Journey {
namespace {

class MetaAutoPlay : public MetaJourney {
 protected:
  ~MetaAutoPlay() override { AutoPlay::SetEnabled(false); }

  static std::shared_ptr<BrannicGames::ICredits> Credits() { return GameServices::GetService<BrannicGames::ICredits>(); }
  static std::vector<std::shared_ptr<UnitCard>> Deck() {
    return GameServices::GetService<ICardService>()->GetCurrentDeck().Cards();
  }
  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& card : Deck()) levels.push_back(card->PlayerCardLevel().ZeroBasedValue());
    return levels;
  }
  // The stage's button opens the gameplay screen.
  static bool StagePressed() { return Flow() && Flow()->GetCurrentScreenName() == "GameplayScreen"; }

  // In the hub with these balances, the self-player is switched on and sent to the stage list,
  // as the end of a stage sends it; the panels it shows are recorded until it presses a stage.
  bool SendToStagesWith(double softCurrency, double tokens, double hardCurrency = 50) {
    auto credits = Credits();
    credits->SetCredits("SoftCurrency", softCurrency, "Test");
    credits->SetCredits("StandardGachaToken", tokens, "Test");
    credits->SetCredits("HardCurrency", hardCurrency, "Test");
    View::HUB::HubAutoPlay::ForgetGivenUpErrands();
    AutoPlay::SetEnabled(true);
    if (!taps().TapWhenReady("BottomBar/StagesButton")) return false;
    const bool pressed = StepUntil(
        [&] {
          if (auto panel = HubPanel(); panel && (panels.empty() || panels.back() != *panel)) panels.push_back(*panel);
          return StagePressed();
        },
        9000);
    // The player takes over: nothing more presses itself.
    AutoPlay::SetEnabled(false);
    return pressed;
  }

  std::vector<std::string> panels;
};

TEST_F(MetaAutoPlay, WithSoftCurrencyAndCopiesTheDeckIsRankedAndLevelledUpLowestFirstBeforeTheStage) {
  // A fresh deck is at level 1 (zero-based 0): 100 soft currency pays two level-ups of 50. The
  // third card gets the copies its next rank needs.
  ASSERT_TRUE(StartInHub());
  const auto deck = Deck();
  ASSERT_EQ(deck.size(), 5u);
  const std::vector<int> before = Levels();
  ASSERT_EQ(before, (std::vector<int>(5, 0)));
  const std::string ranked = ICardService::GetUnitCardCreditId(deck[2]->CardConfig()->ID());
  const int rankBefore = deck[2]->PlayerCardRank().ZeroBasedValue();
  Credits()->SetCredits(ranked, deck[2]->CurrentRankConfig().RankCardsRequired, "Test");
  ASSERT_EQ(deck[0]->CurrentLevelConfig().UpgradeSCCost, 50);

  ASSERT_TRUE(SendToStagesWith(100, 0)) << ::testing::PrintToString(panels);

  EXPECT_EQ(deck[2]->PlayerCardRank().ZeroBasedValue(), rankBefore + 1);
  EXPECT_EQ(Credits()->GetCreditValue(ranked), 0);
  // Lowest level first, the first of equals: the first card, then the second (the first is
  // higher now); nothing is left for a third.
  EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_EQ(Credits()->GetCreditValue("SoftCurrency"), 0);
  EXPECT_EQ(panels, (std::vector<std::string>{"StageSelectScreen", "HubScreen", "CardInventoryScreen", "HubScreen",
                                               "StageSelectScreen"}));
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

TEST_F(MetaAutoPlay, WithTokensBoxesAreOpenedUntilTheTokensAreSpentAndHardCurrencyIsKept) {
  ASSERT_TRUE(StartInHub());
  ASSERT_TRUE(SendToStagesWith(0, 2, 500)) << ::testing::PrintToString(panels);

  EXPECT_EQ(Credits()->GetCreditValue("StandardGachaToken"), 0);
  EXPECT_EQ(Credits()->GetCreditValue("HardCurrency"), 500) << "a box is opened only for its token price";
  int opened = 0;
  for (const std::string& line : log->Messages(Engine::LogType::Log)) opened += line.starts_with("### TEST Gacha results:");
  EXPECT_EQ(opened, 2);
  const std::set<std::string> seen(panels.begin(), panels.end());
  EXPECT_TRUE(seen.count("UnitsGachaScreen")) << ::testing::PrintToString(panels);
  EXPECT_EQ(panels.back(), "StageSelectScreen");
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

TEST_F(MetaAutoPlay, AnOwnedRarerCardTakesTheSlotOfTheDecksCommonestCardThroughTheEquipButton) {
  ASSERT_TRUE(StartInHub());
  std::vector<std::string> before;
  for (const auto& card : Deck()) before.push_back(card->CardConfig()->ID());
  ASSERT_EQ(before, (std::vector<std::string>{"006", "002", "003", "004", "013"}));
  // An Epic card won: the deck's Commons are "002" and "003", equal, so the last of them goes.
  GameServices::GetService<ICardService>()->AddNewCard("005");

  ASSERT_TRUE(SendToStagesWith(0, 0)) << ::testing::PrintToString(panels);

  std::vector<std::string> after;
  for (const auto& card : Deck()) after.push_back(card->CardConfig()->ID());
  EXPECT_EQ(after, (std::vector<std::string>{"006", "002", "005", "004", "013"}));
  EXPECT_EQ(panels, (std::vector<std::string>{"StageSelectScreen", "HubScreen", "CardInventoryScreen", "HubScreen",
                                               "StageSelectScreen"}));
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

TEST_F(MetaAutoPlay, WithNothingToSpendTheStageListPressesTheStageAtOnce) {
  // 40 soft currency pays no level-up of 50, and no card has copies for a rank.
  ASSERT_TRUE(StartInHub());
  ASSERT_TRUE(SendToStagesWith(40, 0)) << ::testing::PrintToString(panels);

  EXPECT_EQ(panels, (std::vector<std::string>{"StageSelectScreen"}));
  EXPECT_EQ(Levels(), (std::vector<int>(5, 0)));
  EXPECT_EQ(Credits()->GetCreditValue("SoftCurrency"), 40);
}

}  // namespace
}  // namespace Vantorel::Testing::Journey
