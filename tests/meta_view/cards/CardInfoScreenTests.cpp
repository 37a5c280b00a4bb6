// The card info screen and the rank-up screen: the buttons' states and colours follow what the
// card can afford, upgrades charge through the card with the "Card Upgrade" placement, a rank-up
// opens "RankUpPopup" with the level caps before and after, refusals log their warning, and the
// tester control changes the shown card without the upgrade rules.

#include <gtest/gtest.h>

#include <string>

#include "app_core/constants/GameConstants.hpp"
#include "meta_view/cards/CardProgressionChangerDebugView.hpp"
#include "qa_tools/cheats/CardProgressionQATools.hpp"
#include "tests/meta_view/cards/CardScreensFixture.hpp"

namespace Vantorel::Testing::Cards {
namespace {

using Constants::GameConstants;
using View::Inventory::InfoCardView;
using View::Inventory::RankUpPopupView;
using View::Inventory::Debug::CardProgressionChangerDebugView;

// The colour constants and the text component use different types; converting first lets EXPECT_EQ
// compare all four channels, alpha included.
Engine::Color ColorOf(const RgbaColor& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

class CardInfoScreenTest : public CardScreensTest {
 protected:
  // "002" is a Common card of the first deck: levels cost 100, 200, 300; rank 0 caps the level
  // at 3 (one-based) and a rank-up needs 2 copies.
  CardInfoScreenView* OpenInfo(const std::string& id, bool inDeck = false) {
    // The hub has to be open and at rest before the info screen is requested on top of it.
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
    Settle();
    CardInfoScreenView::Open(world.Card(id), inDeck, [this](std::shared_ptr<::Vantorel::UnitCard> card) { confirmed = card; },
                             nullptr);
    Settle();
    // Null unless exactly one info screen exists, so tests check the result and close one screen
    // before opening the next.
    return FindOne<CardInfoScreenView>();
  }
  // The "test" placement keeps the balances a test sets up apart from the charges recorded as
  // "Card Upgrade".
  void SetBalance(const std::string& credit, double value) { credits->SetCredits(credit, value, "test"); }
  Engine::Color WalletColour(const CardInfoScreenView& screen) const {
    return screen.levelUpWalletTextView->GetComponentInChildren<Engine::Text>()->color();
  }
  static std::string TextOf(const Engine::Component& view) { return view.GetComponentInChildren<Engine::Text>()->text(); }

  // Filled by the callback given in OpenInfo; stays null until the screen hands a card on.
  std::shared_ptr<::Vantorel::UnitCard> confirmed;
};

TEST_F(CardInfoScreenTest, TheLevelUpButtonFollowsTheBalanceAndTheLevelCap) {
  struct Case {
    const char* name;
    int levelsUp;  // before opening, paid from a full wallet
    double softCurrency;
    bool interactive;
    bool tooltip;
    RgbaColor wallet;
  };
  // The last row holds far more than the 300 the next level costs, so only the level cap can
  // switch the button off. The tooltip belongs to the cap alone: too little currency disables the
  // button without showing it.
  const Case cases[] = {
      {"too little soft currency", 0, 99, false, false, GameConstants::Colors::InvalidValueColor},
      {"exactly the cost", 0, 100, true, false, GameConstants::Colors::ValidValueColor},
      {"at the rank's level cap", 2, 100000, false, true, GameConstants::Colors::InvalidValueColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBalance("SoftCurrency", 100000);
    auto card = world.Card("002");
    // The rows share one card, so it first drops to the lowest level, where the decrease stops.
    // The climb that follows is charged, which is why the wallet was filled before it.
    card->DEBUG_ChangePlayerCardLevelByAmount(-10);
    card->DEBUG_ChangePlayerCardLevelByAmount(c.levelsUp);
    // Set after the paid levels and before opening, so the screen is built from exactly the row's
    // balance.
    SetBalance("SoftCurrency", c.softCurrency);
    CardInfoScreenView* screen = OpenInfo("002", true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->levelUpButton->interactable(), c.interactive);
    EXPECT_EQ(screen->levelUpTooltipButton->activeSelf(), c.tooltip);
    EXPECT_EQ(WalletColour(*screen), ColorOf(c.wallet));
    // The price shown is for the next level: 100 from the first level, 300 from the third.
    EXPECT_EQ(TextOf(*screen->levelUpCostTextView), c.levelsUp == 0 ? "100" : "300");
    screen->backButton->onClick().Invoke();
    Settle();
    EXPECT_EQ(FindOne<CardInfoScreenView>(), nullptr);
  }
}

TEST_F(CardInfoScreenTest, ALevelUpPaysItsCostWithTheCardUpgradePlacementAndRefreshesTheScreen) {
  // 250 pays the first level (100) and leaves 150, short of the 200 for the second, so one tap
  // shows the charge, the new price and the button switching off.
  SetBalance("SoftCurrency", 250);
  CardInfoScreenView* screen = OpenInfo("002");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextOf(*screen->infoCardView->levelView), "Lv 1/3");
  Tap(*screen->levelUpButton);
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 150.0);
  // The record holds the balance after the change, not the amount charged.
  EXPECT_EQ(credits->changes.back(), "SoftCurrency=150@Card Upgrade");
  EXPECT_EQ(TextOf(*screen->infoCardView->levelView), "Lv 2/3");
  EXPECT_EQ(TextOf(*screen->levelUpCostTextView), "200");
  EXPECT_EQ(TextOf(*screen->levelUpWalletTextView), "150");
  // 150 no longer pays the next level.
  EXPECT_FALSE(screen->levelUpButton->interactable());
  EXPECT_EQ(WalletColour(*screen), ColorOf(GameConstants::Colors::InvalidValueColor));
}

TEST_F(CardInfoScreenTest, ARankUpOpensTheRankUpScreenWithBothLevelCapsAndRaisesTheLevelCapOnTheInfoScreen) {
  // From zero-based rank 1 (cap 4, one-based) at its level cap to rank 2 (cap 5).
  auto card = world.Card("002");
  // Rank 0 needs exactly these 2 copies, so the rank-up below uses them up.
  SetBalance("UnitCard_002", 2);
  SetBalance("SoftCurrency", 100000);
  // The rank must rise before the level: rank 0 stops at level 3, while three level-ups from level
  // 1 reach 4, the cap of rank 1.
  card->DEBUG_ChangePlayerCardRankByAmount(1);
  card->DEBUG_ChangePlayerCardLevelByAmount(3);
  SetBalance("UnitCard_002", 5);  // rank 1 needs 4
  CardInfoScreenView* screen = OpenInfo("002");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->levelUpButton->interactable()) << "at the cap of rank 1";
  EXPECT_TRUE(screen->levelUpTooltipButton->activeSelf());
  EXPECT_TRUE(screen->rankUpButton->interactable());
  EXPECT_EQ(TextOf(*screen->rankUpWalletTextView), "5");
  EXPECT_EQ(TextOf(*screen->rankUpCostTextView), "4");

  Tap(*screen->rankUpButton);
  // The tap only runs a few frames; the popup's transition has to end before it is looked up.
  Settle();
  EXPECT_EQ(card->PlayerCardRank().ZeroBasedValue(), 2);
  // 5 copies less the 4 that rank 1 asks for leave 1.
  EXPECT_EQ(credits->changes.back(), "UnitCard_002=1@Card Upgrade");
  EXPECT_EQ(flow->GetTopPopupName(), std::optional<std::string>("RankUpPopup"));
  auto* popup = FindOne<RankUpPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->levelCapPreviousText->text(), "4");
  EXPECT_EQ(popup->levelCapCurrentText->text(), "5");
  EXPECT_EQ(popup->cardView->nameText->text(), "Ironhide");
  // The info screen below has refreshed: the new cap lets the card level up again.
  EXPECT_TRUE(screen->levelUpButton->interactable());
  EXPECT_FALSE(screen->levelUpTooltipButton->activeSelf());
  EXPECT_FALSE(screen->rankUpButton->interactable()) << "one copy of six";
  EXPECT_EQ(TextOf(*screen->rankUpCostTextView), "6");
  // One copy is left and rank 2 needs 2 + 2 * 2 = 6.
  EXPECT_FLOAT_EQ(screen->infoCardView->cardRankProgressSlider->value(), 1.0f / 6.0f);

  Tap(*popup->closeButton);
  Settle();
  EXPECT_EQ(FindOne<RankUpPopupView>(), nullptr);
  EXPECT_NE(FindOne<CardInfoScreenView>(), nullptr);
}

TEST_F(CardInfoScreenTest, RefusedUpgradesLogTheirWarningAndChangeNothing) {
  struct Case {
    const char* warning;
    bool rank;
    int ranksUp, levelsUp;
    double softCurrency, copies;
  };
  // Each row leaves a single reason to refuse. The first can pay but stands at the level cap, the
  // second has no currency, the third has copies to spare at the last rank, and the fourth holds 1
  // of the 2 copies needed.
  const Case cases[] = {
      {"[Cards]Didn't LEVEL up, could be: level cap for this rank or max level", false, 0, 2, 100000, 0},
      {"[Cards]Didn't LEVEL up, could be: not enough currency", false, 0, 0, 0, 0},
      {"[Cards]Didn't RANK up, could be: max rank", true, 9, 0, 0, 1000},
      {"[Cards]Didn't RANK up, could be: not enough currency", true, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    auto card = world.Card("003");
    // Both wallets are filled because the climb to the row's rank and level is paid for; nine
    // rank-ups alone take 2 + 4 + ... + 18 = 90 copies.
    SetBalance("SoftCurrency", 1000000);
    SetBalance("UnitCard_003", 1000000);
    card->DEBUG_ChangePlayerCardRankByAmount(-10);
    card->DEBUG_ChangePlayerCardLevelByAmount(-20);
    card->DEBUG_ChangePlayerCardRankByAmount(c.ranksUp);
    card->DEBUG_ChangePlayerCardLevelByAmount(c.levelsUp);
    SetBalance("SoftCurrency", c.softCurrency);
    SetBalance("UnitCard_003", c.copies);
    CardInfoScreenView* screen = OpenInfo("003");
    ASSERT_NE(screen, nullptr);
    // Drops what the setup and the opening logged, so the exact comparison below sees only the
    // refused attempt.
    log->Clear();
    // Counting the changes also catches a charge that was made and then paid back, which comparing
    // balances would miss.
    const size_t changes = credits->changes.size();
    if (c.rank) {
      // Called directly, because a button that is switched off for an unaffordable price would not
      // pass a tap on to the refusal.
      screen->TryRankUpCard();
    } else {
      screen->TryLevelUpCard();
    }
    EXPECT_EQ(log->Messages(Engine::LogType::Warning), std::vector<std::string>{c.warning});
    EXPECT_EQ(credits->changes.size(), changes);
    EXPECT_EQ(card->PlayerCardRank().ZeroBasedValue(), c.ranksUp);
    EXPECT_EQ(card->PlayerCardLevel().ZeroBasedValue(), c.levelsUp);
    screen->backButton->onClick().Invoke();
    Settle();
  }
}

TEST_F(CardInfoScreenTest, TheEquipButtonIsOffForACardInTheDeckAndOtherwiseClosesTheScreenAndHandsTheCardOn) {
  CardInfoScreenView* screen = OpenInfo("002", true);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->confirmCardSelectionButton->interactable());
  screen->backButton->onClick().Invoke();
  Settle();

  // Opened with inDeck left at false, which is what enables the equip button here.
  screen = OpenInfo("010");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->confirmCardSelectionButton->interactable());
  Tap(*screen->confirmCardSelectionButton);
  Settle();
  EXPECT_EQ(FindOne<CardInfoScreenView>(), nullptr);
  ASSERT_NE(confirmed, nullptr);
  EXPECT_EQ(confirmed->CardConfig()->ID(), "010");
}

TEST_F(CardInfoScreenTest, TheAfterOpenCallbackRuns250MillisecondsAfterTheRequest) {
  // OpenInfo is not used here: it settles after the request, and those frames would already eat
  // into the delay being measured.
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  int calls = 0;
  CardInfoScreenView::Open(world.Card("002"), true, nullptr, [&] { ++calls; });
  // Two steps of 0.125 s add up to exactly 0.25 s in binary floating point, so the second lands on
  // the deadline without rounding.
  Host().StepFrame(0.125);
  EXPECT_EQ(calls, 0);
  Host().StepFrame(0.125);
  EXPECT_EQ(calls, 1);
  // Further frames show that the callback fires once and does not repeat.
  Host().StepFrames(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(CardInfoScreenTest, TheRankProgressStaysWithinEmptyAndFull) {
  struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding): a table of a few rows, read in this order
    int ranksUp;
    double copies;
    float progress;
  };
  // Rank 0 needs 2 copies; the last rank (9) needs none and shows full.
  const Case cases[] = {{0, 0, 0.0f}, {0, 1, 0.5f}, {0, 2, 1.0f}, {0, 7, 1.0f}, {9, 0, 1.0f}, {9, 3, 1.0f}};
  // Progress is copies held over copies needed, capped at 1: 1 of 2 gives 0.5, and 7 of 2 still
  // gives 1.
  for (const Case& c : cases) {
    auto card = world.Card("008");
    SetBalance("UnitCard_008", 1000);
    card->DEBUG_ChangePlayerCardRankByAmount(-10);
    card->DEBUG_ChangePlayerCardRankByAmount(c.ranksUp);
    SetBalance("UnitCard_008", c.copies);
    EXPECT_FLOAT_EQ(InfoCardView::RankProgress(*card), c.progress) << c.ranksUp << " " << c.copies;
  }
  // The last row left the card at rank 9 with 3 copies, so the slider on the screen has to show
  // full as well.
  CardInfoScreenView* screen = OpenInfo("008");
  ASSERT_NE(screen, nullptr);
  EXPECT_FLOAT_EQ(screen->infoCardView->cardRankProgressSlider->value(), 1.0f);
}

TEST_F(CardInfoScreenTest, TheTesterControlsAreHiddenUntilTheCheatShowsThemAndChangeTheCardByOne) {
  SetBalance("SoftCurrency", 1000);
  CardInfoScreenView* screen = OpenInfo("002");
  ASSERT_NE(screen, nullptr);
  // Passing true includes inactive objects; the controls start hidden and would not be found
  // otherwise.
  const auto controls = Host().Scenes().FindObjectsOfType<CardProgressionChangerDebugView>(true);
  ASSERT_EQ(controls.size(), 2u);
  for (auto* control : controls) EXPECT_FALSE(control->gameObject().activeInHierarchy());
  QATools::CardProgressionQATools::ToggleShowCardLevelDebug();
  for (auto* control : controls) EXPECT_TRUE(control->gameObject().activeInHierarchy());

  // Picked by its changeLevel flag, so the test does not depend on the order in which the search
  // returns the two controls.
  CardProgressionChangerDebugView* level = controls[0]->changeLevel ? controls[0] : controls[1];
  auto card = world.Card("002");
  level->DecreaseSetCardProgression();
  EXPECT_EQ(card->PlayerCardLevel().ZeroBasedValue(), 0) << "never below 0";
  Tap(*level->increaseLevelButton);
  EXPECT_EQ(card->PlayerCardLevel().ZeroBasedValue(), 1);
  // 1000 less the 100 of the first level; the decrease tried at level 0 neither cost nor refunded
  // anything.
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 900.0) << "paid as a level-up";
  EXPECT_EQ(TextOf(*screen->infoCardView->levelView), "Lv 2/3");

  // The second toggle hides the controls again and leaves the switch as the test found it.
  QATools::CardProgressionQATools::ToggleShowCardLevelDebug();
  for (auto* control : controls) EXPECT_FALSE(control->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace Vantorel::Testing::Cards
