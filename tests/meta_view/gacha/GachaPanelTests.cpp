// The hub's gacha panel over the shipped hub scene: which price a tap pays, what one opening
// grants and reports in which order, the reward screen it opens, the button's state, the
// carousel's order, and what a box that cannot be drawn from does (it takes nothing).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle_view/cards/UnitCardView.hpp"
#include "meta_view/gacha/GachaRewardScreenView.hpp"
#include "platform/random/Random.hpp"
#include "tests/meta_view/gacha/GachaPanelBed.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using Meta::Gacha::View::GachaRewardScreenView;
using Meta::Gacha::View::OpenGachaButton;
using ::testing::ElementsAre;

// Drives the gacha panel through its open button and reads the outcome from the fixture's credits,
// card grants, analytics events and log. The usual path is to set balances, call OpenPanel, then
// TapOpen, and check what was paid before Settle lets the next screen come up. Balances written
// straight into the credits' map send no change notice, so tests set them before OpenPanel, except
// where a stale button is wanted. SetCredits and AddCredits are used once the button is listening.
// The price test and part of the label test call Setup on an OpenGachaButton instead of tapping.
class GachaPanelTest : public GachaPanelBed {};

// The fourth case settles the priority: with 1 token and 100 hard currency both prices can be
// paid, and the tap leaves 0 tokens and all 100 hard currency. The second case pays 100 of 150
// because there is no token, and the third has 50, too little, so nothing moves.
TEST_F(GachaPanelTest, ATapPaysTokensFirstThenHardCurrencyAndIsOffWhenNeitherPays) {
  struct Case {
    double tokens, hardCurrency;
    bool interactive;
    double tokensAfter, hardCurrencyAfter;
  };
  OpenPanel();
  for (const Case& c : {Case{5, 0, true, 4, 0}, Case{0, 150, true, 0, 50}, Case{0, 50, false, 0, 50},
                        Case{1, 100, true, 0, 100}}) {
    SCOPED_TRACE(testing::Message() << c.tokens << " tokens, " << c.hardCurrency << " HC");
    credits->SetCredits("StandardGachaToken", c.tokens, "test");
    credits->SetCredits("HardCurrency", c.hardCurrency, "test");
    EXPECT_EQ(OpenButtonControl().IsInteractable(), c.interactive);
    // Grants pile up over the cases, so each case compares with the count it started from.
    const size_t grantsBefore = cards->grants.size();
    // The tap is sent even when the button is off; in that case the balances and the grant count
    // must stay as they were.
    TapOpen();
    EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), c.tokensAfter);
    EXPECT_EQ(credits->GetCreditValue("HardCurrency"), c.hardCurrencyAfter);
    EXPECT_EQ(cards->grants.size(), grantsBefore + (c.interactive ? 1u : 0u)) << "one card per paid opening";
    // Lets a screen change started by the tap finish. After a paid opening the reward screen is on
    // top, so the panel has to be shown again before the next tap.
    Settle();
    // Back to the panel for the next case.
    if (c.interactive) ShowPanel();
  }
}

TEST_F(GachaPanelTest, OneTapPaysDrawsOnceGrantsTheCardOpensTheRewardScreenThenReportsTheOpeningAndTheCard) {
  credits->balances = {{"StandardGachaToken", 5}};
  // The granted card is owned already, so its copy shows as a credit change too.
  for (const auto& [id, card] : cards->cards) cards->owned.insert(id);
  // Credit changes and analytics events go into the same list, which is what makes their relative
  // order testable.
  std::vector<std::string> order;
  credits->SubscribeCreditChanged([&](const std::string& name) { order.push_back("credit " + name); });
  // The log is looked up at the moment each event is sent, so the entry tells whether the reward
  // screen had been asked for by then, not whether it was asked for in the end.
  analytics->onSend = [&](const std::string& name) {
    const bool screenAsked = Logged("### TEST Gacha results:\n");
    order.push_back(name + (screenAsked ? " after the screen was asked" : " before the screen was asked"));
  };
  OpenPanel();
  // Drops whatever opening the panel recorded, leaving just the tap's own entries.
  order.clear();
  // Seeded after the panel is open, so nothing drawn while opening it can shift the sequence. The
  // test still takes the card's id from the grant and assumes no particular card.
  Engine::Random::InitState(7);
  TapOpen();

  // Must be an ASSERT, since front() on an empty list below would be undefined.
  ASSERT_EQ(cards->grants.size(), 1u);
  const std::string cardId = cards->grants.front();
  const auto& card = cards->cards.at(cardId);
  EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), 4);
  // ElementsAre also fixes the count: one payment, one card credit, one GachaOpened and one
  // CardEarned. A second draw or a grant before the payment would fail here.
  EXPECT_THAT(order, ElementsAre("credit StandardGachaToken", "credit UnitCard_" + cardId,
                                 "GachaOpened before the screen was asked", "CardEarned after the screen was asked"));
  EXPECT_THAT(analytics->EventTexts(),
              ElementsAre("GachaOpened[Name=Standard]",
                          "CardEarned[Source=Standard,Type=" + Engine::EnumToString(card->CardConfig()->Rarity()) +
                              ",Name=" + card->CardConfig()->Name() + "]"));
  // The results are already in the static list before Settle, so the reward screen can read them
  // when it comes up.
  ASSERT_EQ(GachaRewardScreenView::gachaResultList().size(), 1u);

  Settle();
  EXPECT_EQ(flow->GetCurrentScreenName(), "GachaRewardScreen");
  auto screens = host.Scenes().FindObjectsOfType<GachaRewardScreenView>(true);
  ASSERT_EQ(screens.size(), 1u);
  GachaRewardScreenView& screen = *screens.front();
  ASSERT_EQ(screen.CreatedCards().size(), 1u);
  auto* face = screen.CreatedCards().front()->GetComponentInChildren<UnitCardView>(true);
  ASSERT_NE(face, nullptr);
  // Compares with the very card held by the card service, so a face showing some other card fails
  // even if the number of cards is right.
  EXPECT_EQ(face->UnitCard(), card);
}

TEST_F(GachaPanelTest, TheRewardScreenShowsTheCardsOnATapAndItsNextButtonLeadsBackToThePanel) {
  credits->balances = {{"StandardGachaToken", 1}};
  OpenPanel();
  TapOpen();
  Settle();
  auto* screen = host.Scenes().FindObjectsOfType<GachaRewardScreenView>(true).front();
  // Searches inactive objects too, because the cards' viewer is hidden until the chest is tapped.
  // The first object with the name wins.
  auto named = [&](const std::string& name) -> Engine::GameObject* {
    for (auto* object : host.Scenes().FindObjectsOfType<Engine::Transform>(true)) {
      if (object->gameObject().name() == name) return &object->gameObject();
    }
    ADD_FAILURE() << "no " << name;
    return nullptr;
  };
  Engine::GameObject* viewer = named("RewardedCards");
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(viewer->activeSelf()) << "the cards wait for the tap on the chest";
  host.StepFrames(5);
  ASSERT_NE(screen->gachaTimeline(), nullptr);
  EXPECT_TRUE(screen->gachaTimeline()->IsPlaying());
  // The tap on the chest ends its animation and shows the cards.
  named("OpenFeedback")->GetComponent<Engine::Button>()->onClick().Invoke();
  EXPECT_FALSE(screen->gachaTimeline()->IsPlaying());
  // The tap has to move the timeline to its end, not merely stop it where it was after five
  // frames.
  EXPECT_EQ(screen->gachaTimeline()->Time(), screen->gachaTimeline()->Duration());
  EXPECT_TRUE(viewer->activeSelf());

  named("NextButton")->GetComponent<Engine::Button>()->onClick().Invoke();
  Settle();
  EXPECT_EQ(flow->GetCurrentScreenName(), "HubScreen");
  // The hub must come back on the gacha panel the player left, not on its own default panel.
  EXPECT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("UnitsGachaScreen"));
}

TEST_F(GachaPanelTest, OnlyTokenAndHardCurrencyChangesRefreshTheButton) {
  credits->balances = {{"StandardGachaToken", 0}, {"HardCurrency", 0}};
  OpenPanel();
  EXPECT_FALSE(OpenButtonControl().IsInteractable());
  // Another credit's change leaves the button as it was, even though the balances differ now.
  credits->balances["HardCurrency"] = 500;
  // This sends a change notice, but for a credit the button does not follow. If it refreshed here,
  // the 500 hard currency written above would switch it on.
  credits->AddCredits("SoftCurrency", 10, "test");
  EXPECT_FALSE(OpenButtonControl().IsInteractable());
  credits->AddCredits("StandardGachaToken", 1, "test");
  EXPECT_TRUE(OpenButtonControl().IsInteractable());
  credits->AddCredits("StandardGachaToken", -1, "test");
  // After the token is gone, 500 hard currency still pays; 500 - 450 leaves 50, below the price of
  // 100, so it is the hard currency's notice that must switch the button off.
  credits->AddCredits("HardCurrency", -450, "test");
  EXPECT_FALSE(OpenButtonControl().IsInteractable());
}

TEST_F(GachaPanelTest, TheCarouselShowsTheRarestCardsFirstInTheOrderOfTheirGroupsAndEntries) {
  OpenPanel();
  // Two Common cards, then a Legendary and an Epic one.
  panel->SetGachaBoxConfig(BoxOf({{"002", "003"}, {"011"}, {"013"}}));
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    auto* face = panel->carousel()->Panel(i)->GetComponentInChildren<UnitCardView>(true);
    ASSERT_NE(face, nullptr);
    shown.push_back(face->UnitCard()->CardConfig()->ID());
  }
  // The box lists 002 and 003 first, yet they come last because they are the least rare. Between
  // equals the box's order holds, so 002 stays before 003.
  EXPECT_THAT(shown, ElementsAre("011", "013", "002", "003"));
}

TEST_F(GachaPanelTest, ABoxThatCannotBeDrawnFromTakesNothingGrantsNothingAndSaysSo) {
  credits->balances = {{"StandardGachaToken", 3}, {"HardCurrency", 300}};
  OpenPanel();
  auto box = BoxOf({{"002"}});
  panel->SetGachaBoxConfig(box);
  // Shows the button was on for this box, so the refusal below comes from the draw and not from a
  // disabled button.
  ASSERT_TRUE(OpenButtonControl().IsInteractable());
  // The box is emptied after it was checked, as a tester's override would do.
  box->ResultGroups().front()->OverrideResultEntries({});
  // Opening the panel may have sent events of its own, so the tap is measured against this count.
  const size_t eventsBefore = analytics->events.size();
  TapOpen();
  EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), 3);
  // Checked beside the tokens, because a failed draw must not fall through to the other price
  // either.
  EXPECT_EQ(credits->GetCreditValue("HardCurrency"), 300);
  EXPECT_TRUE(cards->grants.empty());
  EXPECT_EQ(analytics->events.size(), eventsBefore);
  EXPECT_TRUE(Logged("[Gacha]The box 'Test' could not be drawn, so nothing was taken: "));
  // Gives a wrongly requested reward screen time to appear before the screen's name is checked.
  Settle();
  EXPECT_EQ(flow->GetCurrentScreenName(), "HubScreen") << "no reward screen";
  Engine::GameObject* failed = nullptr;
  for (auto* object : host.Scenes().FindObjectsOfType<Engine::Transform>(true)) {
    if (object->gameObject().name() == "OpenFailed") failed = &object->gameObject();
  }
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(failed->activeSelf());
}

TEST_F(GachaPanelTest, ABoxFoundBrokenWhenSelectedLogsEachProblemAndKeepsItsButtonOff) {
  credits->balances = {{"StandardGachaToken", 3}};
  OpenPanel();
  // The second group is empty and also gets an unknown pity counter. Both messages are expected,
  // so the check must go on after the first problem it finds.
  auto box = BoxOf({{"002"}, {}});
  box->ResultGroups()[1]->SetSelectionPityCounterIds({"standard_epik"});
  panel->SetGachaBoxConfig(box);
  EXPECT_TRUE(Logged("can be drawn but has no result entries"));
  EXPECT_TRUE(Logged("selects by the unknown pity counter 'standard_epik'"));
  EXPECT_FALSE(OpenButtonControl().IsInteractable());
  TapOpen();
  EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), 3);
  EXPECT_TRUE(cards->grants.empty());
  // The shipped box has no problem.
  panel->SetGachaBoxConfig(standard);
  // The off state belongs to the broken box: selecting a good one afterwards switches the same
  // button on again.
  EXPECT_TRUE(OpenButtonControl().IsInteractable());
}

TEST_F(GachaPanelTest, ABoxWithoutRemotePricesIsNotShownAndSaysWhy) {
  // Has to be in place before OpenPanel. With an empty dictionary the box shown at opening has no
  // price either, hence the empty carousel before any box is set by hand.
  remoteConfig->values["GachaRemoteConfig"] = R"({"GachaNameToConfigDict": {}})";
  OpenPanel();
  EXPECT_EQ(panel->carousel()->NumberOfPanels(), 0);
  auto box = BoxOf({{"002"}});
  box->SetBoxName("Unpriced");
  panel->SetGachaBoxConfig(box);
  EXPECT_TRUE(Logged("[Gacha]There is no remote config for Unpriced"));
  EXPECT_EQ(panel->carousel()->NumberOfPanels(), 0);
}

// The open button's prices for a number of openings.
TEST_F(GachaPanelTest, DefaultPricesMultiplyAndAlternativePricesAreDiscountedAndRoundedUp) {
  struct Case {
    int times;
    double tokens, hardCurrency;
    float discount;
    double tokensPrice, hardCurrencyPrice;
  };
  // One opening gets no discount: 100 stays 100 at 0.1. Ten cost 1000, less a tenth 900. In float,
  // 1 - 0.2f is slightly above 0.8, so the product lies just over 800 and rounds up to 801, while
  // 1 - 0.1f is slightly below 0.9 and rounds up to exactly 900. Token prices just multiply: 10
  // times 2 is 20, whatever the discount.
  for (const Case& c : {Case{1, 1, 100, 0.1f, 1, 100}, Case{10, 1, 100, 0.1f, 10, 900}, Case{10, 1, 100, 0.2f, 10, 801},
                        Case{10, 2, 0, 0.5f, 20, 0}, Case{3, 1, 99, 0.0f, 3, 297}}) {
    SCOPED_TRACE(testing::Message() << c.times << " openings, discount " << c.discount);
    Meta::Gacha::GachaRemoteConfig prices;
    prices.DefaultGachaPrice = BrannicGames::CreditAmount("StandardGachaToken", c.tokens);
    prices.AlternativeGachaPrice = BrannicGames::CreditAmount("HardCurrency", c.hardCurrency);
    prices.MultipleOpenHcDiscountPercentage = c.discount;
    auto* button = host.Scenes().CreateGameObject("button")->AddComponent<OpenGachaButton>();
    // The prices are worked out in Setup alone, so the button needs neither a box nor the open
    // panel.
    button->Setup(nullptr, prices, c.times, nullptr);
    EXPECT_EQ(button->defaultPriceCreditAmount().Amount(), c.tokensPrice);
    EXPECT_EQ(button->defaultPriceCreditAmount().Name(), "StandardGachaToken");
    EXPECT_EQ(button->alternativePriceCreditAmount().Amount(), c.hardCurrencyPrice);
    // The name is kept even when the amount is 0, as in the fourth case.
    EXPECT_EQ(button->alternativePriceCreditAmount().Name(), "HardCurrency");
  }
}

TEST_F(GachaPanelTest, TheOpenTextIsTheLocalisedOpenTextWithTheNumberOfOpenings) {
  OpenPanel();
  auto* label = OpenButton().gameObject().GetComponentInChildren<Engine::Text>(true);
  ASSERT_NE(label, nullptr);
  // The expected text is the key with its argument after a bar, so the check does not depend on a
  // translation.
  EXPECT_EQ(label->text(), "gacha_open|1");
  Meta::Gacha::GachaRemoteConfig prices;
  prices.DefaultGachaPrice = BrannicGames::CreditAmount("StandardGachaToken", 1);
  prices.AlternativeGachaPrice = BrannicGames::CreditAmount("HardCurrency", 100);
  // A second Setup on the same button must replace the text left by the first.
  OpenButton().Setup(standard, prices, 10, nullptr);
  EXPECT_EQ(label->text(), "gacha_open|10");
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
