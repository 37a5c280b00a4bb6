// A player's way through the card screens with a finger: from the hub's cards button to the
// panel, a spare card's info screen, its equip button and a deck slot, and back to the hub. The
// deck the next stage draws from is the new one, also after the app starts again.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "tests/meta_view/cards/CardScreensFixture.hpp"

namespace Vantorel::Testing::Cards {
namespace {

std::set<std::string> DrawnIds(ICardService& cards) {
  std::set<std::string> ids;
  for (const auto& card : cards.DrawCardsFromDeck(40)) ids.insert(card->CardConfig()->ID());
  return ids;
}

TEST_F(CardScreensTest, PressingThroughThePanelAndTheInfoScreenChangesTheDeckTheNextStageDraws) {
  world.service->AddNewCard("010");
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  Engine::Button* cardsButton = nullptr;
  for (auto* button : Host().Scenes().FindObjectsOfType<Engine::Button>(false)) {
    if (button->gameObject().name() == "CardsButton") cardsButton = button;
  }
  ASSERT_NE(cardsButton, nullptr);
  Tap(*cardsButton);
  Settle();
  ASSERT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("CardInventoryScreen"));
  auto* panel = FindOne<CardInventoryScreenView>();
  ASSERT_NE(panel, nullptr);
  Host().StepUntil([&] { return !panel->inventoryOwnedCardsDictionary.empty(); }, 60);

  // A locked card cannot be opened; a spare one opens its info screen.
  Tap(*panel->inventoryNotOwnedCardsDictionary.at("011"));
  Settle();
  EXPECT_EQ(FindOne<CardInfoScreenView>(), nullptr);
  Tap(*panel->inventoryOwnedCardsDictionary.at("010"));
  Settle();
  auto* info = FindOne<CardInfoScreenView>();
  ASSERT_NE(info, nullptr);
  Tap(*info->confirmCardSelectionButton);
  Settle();
  EXPECT_EQ(FindOne<CardInfoScreenView>(), nullptr);
  EXPECT_FALSE(panel->isScreenOnInventoryMode);

  // The chosen card takes the first slot's place.
  Tap(*panel->deckCards[0]);
  Host().StepFrames(60);
  EXPECT_EQ(SlotIds(*panel), "010,002,003,004,013");
  EXPECT_TRUE(panel->isScreenOnInventoryMode);

  Tap(*panel->bottomHubBackButton);
  Settle();
  EXPECT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));
  const std::set<std::string> deck{"010", "002", "003", "004", "013"};
  EXPECT_EQ(DrawnIds(*world.service), deck);
  EXPECT_EQ(StoredDeckAfterRestart(), "010,002,003,004,013");
  EXPECT_EQ(DrawnIds(*world.service), deck);
}

}  // namespace
}  // namespace Vantorel::Testing::Cards
