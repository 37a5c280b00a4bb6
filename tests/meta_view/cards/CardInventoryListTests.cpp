// The card panel's collection: which cards it lists, in which order, and how an entry looks for
// a card the player owns, has in the deck, or does not own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/meta_view/cards/CardScreensFixture.hpp"

namespace Vantorel::Testing::Cards {
namespace {

std::vector<std::string> EntryIds(const CardInventoryScreenView& panel) {
  std::vector<std::string> ids;
  for (int i = 0; i < panel.inventoryCardsParent->childCount(); ++i) {
    ids.push_back(CardScreensTest::IdOf(panel.inventoryCardsParent->GetChild(i)->gameObject().GetComponent<InventoryCardView>()));
  }
  return ids;
}

TEST(CardInventoryExclusion, OnlyTheNineIdsThemselvesAreLeftOut) {
  struct Case {
    const char* id;
    bool excluded;
  };
  const Case cases[] = {{"Boss", true}, {"901", true}, {"001", true}, {"007", true}, {"012", true}, {"015", true},
                        {"016", true},  {"017", true}, {"018", true}, {"boss", false}, {"BOSS", false}, {"0011", false},
                        {"x001", false}, {"002", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(CardInventoryScreenView::IsExcludedCardId(c.id), c.excluded) << c.id;
}

TEST_F(CardScreensTest, OwnedCardsComeFirstInTheServicesOrderAndNoEnemyCardIsListed) {
  world.service->AddNewCard("010");
  world.service->AddNewCard("001");  // owned, but an enemy card
  CardInventoryScreenView* panel = OpenCardPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(EntryIds(*panel), (std::vector<std::string>{"002", "003", "004", "006", "010", "013",  // owned
                                                        "005", "008", "009", "011", "014"}));
  EXPECT_EQ(panel->inventoryOwnedCardsDictionary.size(), 6u);
  EXPECT_EQ(panel->inventoryNotOwnedCardsDictionary.size(), 5u);
  EXPECT_EQ(SlotIds(*panel), "006,002,003,004,013");
  EXPECT_TRUE(panel->isScreenOnInventoryMode);
  EXPECT_TRUE(panel->inventoryCardsHolder->activeSelf());
  EXPECT_FALSE(panel->confirmCardHolder->activeSelf());
}

TEST_F(CardScreensTest, EntriesShowWhetherTheCardIsEquippedOwnedOrLocked) {
  world.service->AddNewCard("010");
  CardInventoryScreenView* panel = OpenCardPanel();
  ASSERT_NE(panel, nullptr);
  InventoryCardView* equipped = panel->inventoryOwnedCardsDictionary.at("006").Get();
  InventoryCardView* spare = panel->inventoryOwnedCardsDictionary.at("010").Get();
  InventoryCardView* locked = panel->inventoryNotOwnedCardsDictionary.at("011").Get();
  EXPECT_EQ(equipped->currentState, State::OwnedAndEquipped);
  EXPECT_EQ(spare->currentState, State::OwnedButNotEquipped);
  EXPECT_EQ(locked->currentState, State::NotOwned);
  for (InventoryCardView* owned : {equipped, spare}) {
    EXPECT_TRUE(owned->selectCardButton->interactable()) << IdOf(owned);
    EXPECT_TRUE(owned->levelView->gameObject().activeSelf()) << IdOf(owned);
  }
  // The locked card: greyed, no level, no tap.
  EXPECT_FALSE(locked->selectCardButton->interactable());
  EXPECT_FALSE(locked->levelView->gameObject().activeSelf());
  const Engine::Color frame = locked->imagesToApplyEffect[1]->color();
  const Engine::Color ownFrame = spare->imagesToApplyEffect[1]->color();
  EXPECT_LT(frame.r, ownFrame.r * 0.8f);
  EXPECT_FLOAT_EQ(frame.r / ownFrame.r, locked->unavailableEffectMaterial.r);

  // A state outside the enumeration is refused, naming the argument.
  try {
    spare->SetCardState(static_cast<State>(4));
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "newState");
  }
  // An entry that becomes available again gets its own colours back.
  locked->SetCardState(State::OwnedButNotEquipped);
  EXPECT_EQ(locked->imagesToApplyEffect[1]->color(), ownFrame);
  // Only an available entry changes between equipped and not.
  locked->SetCardState(State::NotOwned);
  locked->TrySetCardEquipped(true);
  EXPECT_EQ(locked->currentState, State::NotOwned);
}

}  // namespace
}  // namespace Vantorel::Testing::Cards
