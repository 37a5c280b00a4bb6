// Credit views: live balances in "N0", credit icons (a credit without one answers none instead
// of failing), and the transaction button's choice of price, colour and tap.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app_core/constants/GameConstants.hpp"
#include "meta_view/credits/CreditSpriteView.hpp"
#include "meta_view/credits/CreditValueView.hpp"
#include "meta_view/credits/CreditsTransactionButtonView.hpp"
#include "platform/ui/Image.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using BrannicGames::CreditAmount;
using Constants::GameConstants;
using View::Credits::CreditSpriteView;
using View::Credits::CreditValueInjectableBehaviourView;
using View::Credits::CreditValueView;
using View::Credits::CreditsTransactionButtonView;
using View::Credits::ICreditsViewService;

// Builds credit views on bare scene objects, sets balances in the fixture's credits, and reads
// back the text, colour and image after stepping the host, since the views are checked only once a
// frame has run. Set-up may come before or after the services start, and the table-driven tests
// cover both by starting them in their first pass only. The transaction button tests reuse the
// same helpers for the price and icon, then tap the real UI button and compare balances and
// callback counts.
Engine::Color ColorOf(const RgbaColor& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

class CreditViewsTest : public MetaViewFixture {
 protected:
  // A value view whose text sits on a child, as in the shipped scenes.
  template <class TView = CreditValueView>
  TView* MakeValueView(const std::string& name) {
    // The label is a separate child object, so hiding the text can switch that child off while the
    // object carrying the view stays active.
    Engine::GameObject* object = host.Scenes().CreateGameObject(name);
    Engine::GameObject* label = host.Scenes().CreateGameObject(name + " Text");
    label->transform().SetParent(&object->transform());
    auto* view = object->AddComponent<TView>();
    // The view is handed its text explicitly, because the text is not on the view's own object.
    view->Text().SetTextComponent(label->AddComponent<Engine::Text>());
    return view;
  }
  CreditSpriteView* MakeSpriteView(const std::string& name) {
    Engine::GameObject* object = host.Scenes().CreateGameObject(name);
    object->AddComponent<Engine::Image>();
    return object->AddComponent<CreditSpriteView>();
  }
  // Looked up at every call instead of being kept; the tests ask for it only after Start().
  static std::shared_ptr<ICreditsViewService> Icons() {
    return ServiceLocator::GameServices::GetService<ICreditsViewService>();
  }
  static const std::string& TextOf(CreditValueView* view) { return view->TextComponent()->text(); }
  static std::string ImageOf(CreditSpriteView* view) { return view->ImageComponent()->sprite().image; }
};

TEST_F(CreditViewsTest, ABalanceReadsAsAWholeNumberWithGroupsAndFollowsOnlyItsOwnCredit) {
  struct Case {
    double balance;
    std::string shown;
  };
  // Fractions are rounded, not cut: 12345.6 reads 12,346, while 0.4 reads 0.
  for (const Case& c : {Case{1234567.5, "1,234,568"}, Case{0.4, "0"}, Case{12345.6, "12,346"}, Case{0, "0"}}) {
    SCOPED_TRACE(c.shown);
    credits->balances["SoftCurrency"] = c.balance;
    auto* view = MakeValueView("Balance " + c.shown);
    view->Setup("SoftCurrency");
    // True only in the first pass, so the first row covers a view set up before the services exist
    // and the later rows cover views set up while they run.
    if (!ServiceLocator::GameServices::IsInitialized()) {
      EXPECT_FALSE(view->TextComponent()->gameObject().activeSelf()) << "hidden until the services have started";
      Start();
    }
    host.StepFrame();
    EXPECT_TRUE(view->TextComponent()->gameObject().activeSelf());
    EXPECT_EQ(TextOf(view), c.shown);
  }

  auto* view = MakeValueView("Followed");
  view->Setup("HardCurrency");
  // The repeated set-up is deliberate: the subscriber count at the end of the test would fall by
  // more than one if each call added a subscription that lived as long as the view.
  view->Setup("HardCurrency");
  host.StepFrame();
  EXPECT_EQ(TextOf(view), "0");
  // A marker that any redraw would overwrite, so its survival shows the view did not refresh for
  // SoftCurrency at all, not merely that it showed the same number.
  view->TextComponent()->SetText("untouched");
  credits->AddCredits("SoftCurrency", 5, "test");
  host.StepFrame();
  EXPECT_EQ(TextOf(view), "untouched") << "another credit changed";
  credits->AddCredits("HardCurrency", 2500, "test");
  host.StepFrame();
  EXPECT_EQ(TextOf(view), "2,500");

  // Compared as a difference because the views made in the loop above are still alive and may hold
  // subscriptions of their own.
  const size_t before = credits->SubscriberCount();
  Engine::Object::Destroy(&view->gameObject());
  host.StepFrame();
  EXPECT_EQ(credits->SubscriberCount(), before - 1) << "one subscription per view, released with it";
}

TEST_F(CreditViewsTest, ACreditsIconComesFromItsMetadataAndAMissingOneAnswersNoneWithAnErrorLine) {
  Start();
  credits->balances["SoftCurrency"] = 1;
  // Holding a balance does not give a credit an icon. This one is known but has no sprite, whereas
  // Moonstone below is not known at all, and the two produce different error lines.
  credits->balances["UnitCard_901"] = 3;  // a credit the player holds that has no icon
  auto coin = Await(Icons()->TryGetCreditSprite("SoftCurrency"));
  EXPECT_TRUE(coin.first);
  EXPECT_EQ(coin.second.image, "Art/Icons/Coin.svg");

  auto noIcon = Await(Icons()->TryGetCreditSprite("UnitCard_901"));
  EXPECT_FALSE(noIcon.first);
  auto unknown = Await(Icons()->TryGetCreditSprite("Moonstone"));
  EXPECT_FALSE(unknown.first);
  // The match is exact and ordered, so the successful coin lookup must not have logged an error.
  // It is checked before the view below asks for the same iconless credit.
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Error),
              ::testing::ElementsAre("[Credits][CreditsViewService] Credit 'UnitCard_901' has no sprite.",
                                     "[Credits][CreditsViewService] Credit 'Moonstone' not found."));

  // A view of such a credit keeps the image it had, and its drawing does not fail.
  auto* view = MakeSpriteView("No icon");
  // Given an image beforehand, so that keeping it can be told apart from never having had one.
  view->ImageComponent()->SetSprite(Engine::UiSprite{"", "Art/Icons/Lock.svg"});
  view->Setup("UnitCard_901");
  host.StepFrames(2);
  EXPECT_EQ(ImageOf(view), "Art/Icons/Lock.svg");
  EXPECT_TRUE(log.Sink().Messages(Engine::LogType::Exception).empty());
  // The counterpart: with a credit that has an icon, the same set-up does change the image.
  auto* gem = MakeSpriteView("Gem");
  gem->Setup("HardCurrency");
  host.StepFrames(2);
  EXPECT_EQ(ImageOf(gem), "Art/Icons/Gem.svg");
}

class TransactionButtonTest : public CreditViewsTest {
 protected:
  // Wires the button to a price and an icon that are separate scene objects, and leaves the
  // services unstarted so that each test picks the moment.
  TransactionButtonTest() {
    Engine::GameObject* object = host.Scenes().CreateGameObject("Open button");
    button = object->AddComponent<CreditsTransactionButtonView>();
    uiButton = object->AddComponent<Engine::Button>();
    price = MakeValueView<CreditValueInjectableBehaviourView>("Price");
    icon = MakeSpriteView("Price icon");
    button->Configure(uiButton, price, icon);
    // Added before any set-up call, to find out whether a later set-up keeps it.
    button->OnTransactionExecuted.Add([this] { ++executed; });
  }
  CreditsTransactionButtonView* button = nullptr;
  Engine::Button* uiButton = nullptr;
  CreditValueInjectableBehaviourView* price = nullptr;
  CreditSpriteView* icon = nullptr;
  int executed = 0;
};

TEST_F(TransactionButtonTest, APurchaseShowsTheDefaultOrTheAlternativePriceAndATapPaysOnlyWhatIsAffordable) {
  struct Case {
    std::string what;
    // The first two are balances; alternativeTokens is the alternative price, where 0 means that
    // no alternative is offered.
    double hardCurrency, tokens, alternativeTokens;
    std::string shownCredit, shownText;
    RgbaColor colour;
    double hardCurrencyAfter, tokensAfter;
    // How often the callback passed to the set-up must run after one tap.
    int executions;
  };
  const RgbaColor valid = GameConstants::Colors::ValidValueColor;
  const RgbaColor invalid = GameConstants::Colors::InvalidValueColor;
  // The default price is 100 hard currency. With 150 it is paid and 50 remain; with 50 the button
  // turns to the 1-token price, which takes 2 tokens down to 1. If neither can be paid, the token
  // price stays on show in the invalid colour. In the last row the 2 tokens do not help, because
  // without an alternative the default price is shown.
  for (const Case& c : {Case{"default affordable", 150, 0, 1, "HardCurrency", "100", valid, 50, 0, 1},
                        Case{"alternative affordable", 50, 2, 1, "StandardGachaToken", "1", valid, 50, 1, 1},
                        Case{"neither affordable", 50, 0, 1, "StandardGachaToken", "1", invalid, 50, 0, 0},
                        Case{"no alternative", 50, 2, 0, "HardCurrency", "100", invalid, 50, 2, 0}}) {
    SCOPED_TRACE(c.what);
    // Replaces the whole map, so nothing spent in one pass carries over to the next.
    credits->balances = {{"HardCurrency", c.hardCurrency}, {"StandardGachaToken", c.tokens}};
    executed = 0;
    int ownCallback = 0;
    // The callback refers to a counter that lives for this pass only; the next pass sets the
    // button up again before it taps.
    button->SetupAsPurchase(CreditAmount("HardCurrency", 100), "Gacha", [&] { ++ownCallback; },
                            CreditAmount("StandardGachaToken", c.alternativeTokens));
    if (!ServiceLocator::GameServices::IsInitialized()) Start();
    host.StepFrames(2);
    EXPECT_EQ(button->creditAmountToTransact().Name(), c.shownCredit);
    EXPECT_EQ(TextOf(price), c.shownText) << "the price, not the balance";
    EXPECT_EQ(price->TextComponent()->color(), ColorOf(c.colour));
    EXPECT_EQ(ImageOf(icon), c.shownCredit == "HardCurrency" ? "Art/Icons/Gem.svg" : "Art/Icons/GachaToken.svg");

    // One tap on the UI control. In the two unaffordable rows it must leave both balances and the
    // callback count as they were.
    uiButton->onClick().Invoke();
    host.StepFrame();
    EXPECT_EQ(credits->GetCreditValue("HardCurrency"), c.hardCurrencyAfter);
    EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), c.tokensAfter);
    EXPECT_EQ(ownCallback, c.executions);
    EXPECT_EQ(executed, 0) << "set-up replaces earlier listeners of the transaction";
  }
}

TEST_F(TransactionButtonTest, ARewardAlwaysGrantsItsAmountInTheNormalColour) {
  Start();
  int granted = 0;
  button->SetupAsReward(CreditAmount("SoftCurrency", 25), "Chest", [&] { ++granted; });
  host.StepFrames(2);
  EXPECT_EQ(TextOf(price), "25");
  // A reward costs nothing, so its amount uses neither the valid nor the invalid colour of a
  // purchase.
  EXPECT_EQ(price->TextComponent()->color(), ColorOf(GameConstants::Colors::NormalValueColor));
  uiButton->onClick().Invoke();
  // A second tap in the same frame grants again: 2 times 25 gives the 50 checked below, with the
  // callback run once per tap.
  uiButton->onClick().Invoke();
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 50);
  EXPECT_EQ(granted, 2);
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
