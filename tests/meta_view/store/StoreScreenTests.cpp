// The credit store over the shipped "StoreScreen": its two sections by id, sorted by id, what a
// tap buys, and what a refused buy and a buyable without a price do.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "economy/shop/IShop.hpp"
#include "meta_view/store/StoreView.hpp"
#include "qa_tools/screen/StoreScreenQATool.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "tests/economy/support/TestBuyables.hpp"
#include "tests/meta_view/store/CatalogueShop.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using BrannicGames::CreditAmount;
using BrannicGames::Shop::BuyableType;
using BrannicGames::Shop::BuyResult;
using BrannicGames::Shop::IBuyable;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// The price and the 10 HardCurrency it gives are the same whatever the id says, so a test of the
// sections depends on the id alone. Passing an empty price makes a buyable without one.
std::shared_ptr<IBuyable> Exchange(const std::string& id, std::vector<CreditAmount> price = {{"SoftCurrency", 1000}}) {
  return std::make_shared<Vantorel::Testing::Economy::TestCreditBuyable>(id, std::move(price),
                                                           std::vector<CreditAmount>{{"HardCurrency", 10}},
                                                           BuyableType::Consumable);
}

class StoreScreenTest : public MetaViewFixture {
 protected:
  // The shop member is initialised before this body runs, and it is registered before any test
  // calls Start.
  StoreScreenTest() { ServiceLocator::GameServices::RegisterService<BrannicGames::Shop::IShop>(shop); }

  // Fill the catalogue before calling this, as the tests do. The reference is good only while the
  // store's screen stays loaded.
  View::Store::StoreView& OpenStore() {
    Start();
    Await(flow->PushScreen("StoreScreen"));
    Settle();
    auto stores = host.Scenes().FindObjectsOfType<View::Store::StoreView>(true);
    // An ASSERT needs a function that returns void, so a wrong count is reported here without
    // ending the test.
    EXPECT_EQ(stores.size(), 1u);
    return *stores.front();
  }
  // Each section as "title: id, id".
  static Strings Shown(const View::Store::StoreView& store) {
    Strings shown;
    for (const auto& section : store.Sections()) {
      // The first text found under the section has to be its title. Ids follow with a space before
      // each, so two cards give "Hard Currency: sc_to_hc_1 sc_to_hc_2" and an empty section just
      // "Hard Currency:".
      std::string line = section->gameObject().GetComponentInChildren<Engine::Text>(true)->text() + ":";
      for (const auto& card : section->Cards()) line += " " + card->buyable()->Id();
      shown.push_back(line);
    }
    return shown;
  }
  // Matches part of a message anywhere in the log so far, not only in what came after the last
  // step.
  bool Logged(const std::string& part) {
    for (const auto& message : log.Sink().Messages()) {
      if (message.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<CatalogueShop> shop = std::make_shared<CatalogueShop>();
};

TEST_F(StoreScreenTest, ListsEachSectionsExchangesByIdWhateverTheShopsOrder) {
  // "other" names neither direction and is in no section, while the id that names both is in both.
  // Sorting is by text, so "sc_to_hc_and_hc_to_sc" comes after "sc_to_hc_2" because a letter sorts
  // after a digit.
  shop->catalogue = {Exchange("sc_to_hc_2"), Exchange("hc_to_sc_1"), Exchange("other"), Exchange("sc_to_hc_1"),
                     Exchange("sc_to_hc_and_hc_to_sc")};
  auto& store = OpenStore();
  EXPECT_THAT(Shown(store), ElementsAre("Hard Currency: sc_to_hc_1 sc_to_hc_2 sc_to_hc_and_hc_to_sc",
                                        "Soft Currency: hc_to_sc_1 sc_to_hc_and_hc_to_sc"));
  // A card shows the id as it is and the first price's amount.
  const auto& card = *store.Sections().front()->Cards().front();
  Strings texts;
  for (auto* text : card.gameObject().GetComponentsInChildren<Engine::Text>(true)) texts.push_back(text->text());
  // A superset, so the card may hold further texts. "1000" is the price and "10" the amount
  // received.
  EXPECT_THAT(texts, ::testing::IsSupersetOf({"sc_to_hc_1", "1000", "10"}));
}

TEST_F(StoreScreenTest, BothSectionTitlesShowEvenWhenASectionIsEmpty) {
  shop->catalogue = {Exchange("hc_to_sc_1")};
  auto& store = OpenStore();
  EXPECT_THAT(Shown(store), ElementsAre("Hard Currency:", "Soft Currency: hc_to_sc_1"));
}

TEST_F(StoreScreenTest, ATapBuysThroughTheShopAndARefusedBuyShowsWhyUntilABuySucceeds) {
  shop->catalogue = {Exchange("sc_to_hc_1")};
  auto& store = OpenStore();
  auto& card = *store.Sections().front()->Cards().front();
  Engine::GameObject* failure = nullptr;
  // The label is found by its object's name among all the card's texts, hidden ones included,
  // since it starts out inactive.
  for (auto* text : card.gameObject().GetComponentsInChildren<Engine::Text>(true)) {
    if (text->gameObject().name() == "Failure") failure = &text->gameObject();
  }
  ASSERT_NE(failure, nullptr);
  EXPECT_FALSE(failure->activeSelf());

  // Set with the store already open: the refusal is met when the card buys, not when it is built.
  shop->refusals["sc_to_hc_1"] = BuyResult::NotEnoughCredits;
  auto* button = card.gameObject().GetComponent<Engine::Button>();
  button->onClick().Invoke();
  // The second tap comes while the first refusal is still showing, so a refusal must not block the
  // button.
  button->onClick().Invoke();
  EXPECT_THAT(shop->bought, ElementsAre("sc_to_hc_1", "sc_to_hc_1")) << "each tap buys on its own";
  EXPECT_TRUE(failure->activeSelf());
  EXPECT_EQ(failure->GetComponent<Engine::Text>()->text(), "NotEnoughCredits") << "no localisation here: the reason";
  EXPECT_TRUE(Logged("[Store]Could not buy sc_to_hc_1: NotEnoughCredits"));

  shop->refusals.clear();
  button->onClick().Invoke();
  // The buy that succeeds hides the reason left by the earlier ones. The fake's tasks are complete
  // at once, so no frame is needed.
  EXPECT_FALSE(failure->activeSelf());
}

TEST_F(StoreScreenTest, ARefusalGoesOnceAnyBalanceChangesAndTheCardStopsListeningWhenItGoes) {
  shop->catalogue = {Exchange("sc_to_hc_1")};
  auto& store = OpenStore();
  auto& card = *store.Sections().front()->Cards().front();
  Engine::GameObject* failure = nullptr;
  for (auto* text : card.gameObject().GetComponentsInChildren<Engine::Text>(true)) {
    if (text->gameObject().name() == "Failure") failure = &text->gameObject();
  }
  ASSERT_NE(failure, nullptr);
  shop->refusals["sc_to_hc_1"] = BuyResult::NotEnoughCredits;
  card.gameObject().GetComponent<Engine::Button>()->onClick().Invoke();
  ASSERT_TRUE(failure->activeSelf());
  // Another exchange, a reward or a cheat changes the wallet: the refusal no longer holds.
  credits->AddCredits("HardCurrency", 50, "test");
  // The card's price is in SoftCurrency, but the balance that changed is HardCurrency: a change in
  // either is enough to clear the refusal.
  EXPECT_FALSE(failure->activeSelf());

  // Only the card goes and the store stays open. No check follows the last change of credits: a
  // handler left behind would be called for a destroyed card, and the test passes by getting
  // through that call.
  Engine::Object::Destroy(&card.gameObject());
  host.StepFrames(2);
  credits->AddCredits("SoftCurrency", 5, "test");  // nothing left to hear it
}

TEST_F(StoreScreenTest, ABuyableWithoutAPriceIsLeftOutWithAWarningAndTheOthersStay) {
  // The first buyable has an empty price list. Dropping it must not end the listing, so the one
  // after it still has to appear.
  shop->catalogue = {Exchange("sc_to_hc_1", {}), Exchange("sc_to_hc_2")};
  auto& store = OpenStore();
  EXPECT_THAT(Shown(store), ElementsAre("Hard Currency: sc_to_hc_2", "Soft Currency:"));
  EXPECT_TRUE(Logged("[Store]The buyable sc_to_hc_1 has no price and is not shown"));
}

TEST_F(StoreScreenTest, TheTesterActionOpensTheStoreWhichNothingInTheGameOpens) {
  shop->catalogue = {Exchange("sc_to_hc_1")};
  Start();
  // The registry is shared beyond this test, so it is emptied first, to leave only the store's
  // actions to press, and again afterwards, so that none remain for other tests.
  QATools::QAToolsRegistry::Clear();
  QATools::StoreScreenQATool::RegisterTesterActions();
  // The press has to find the button by its group and label; false here means that the action was
  // not registered under these names.
  ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Screens", "Open Credit Store"));
  Settle();
  QATools::QAToolsRegistry::Clear();
  EXPECT_EQ(flow->GetCurrentScreenName(), "StoreScreen");
  EXPECT_EQ(host.Scenes().FindObjectsOfType<View::Store::StoreView>(true).size(), 1u);
  // Its bar's button leads to the hub.
  for (auto* button : host.Scenes().FindObjectsOfType<Engine::Button>(true)) {
    // Found by object name, since the button is part of the bar and not of the store view.
    // Clicking only starts the change of screen, which Settle then waits for.
    if (button->gameObject().name() == "BackToHubButton") button->onClick().Invoke();
  }
  Settle();
  EXPECT_EQ(flow->GetCurrentScreenName(), "HubScreen");
  // Reaching the hub also has to unload the store; its view must not linger behind the new screen.
  EXPECT_TRUE(host.Scenes().FindObjectsOfType<View::Store::StoreView>(true).empty());
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
