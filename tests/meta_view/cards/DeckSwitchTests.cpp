// The card panel's switch mode: a chosen card moves onto the deck slot the player taps, the
// slots change only in the view until the panel is disabled, and then the card service (and the
// save) get the new deck. Taps that could put one card in two slots change nothing.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "tests/meta_view/cards/CardScreensFixture.hpp"

namespace Vantorel::Testing::Cards {
namespace {

// Drives an opened card panel from the deck 006,002,003,004,013 with card 010 owned but outside
// it, and compares the places where a deck lives: the panel's slots, the states of the collection
// entries, the card service and the save read after a restart. A switch needs a chosen card first
// and a deck tap second, and a mode change or a running move decides whether that tap counts.
// Timing is counted in host frames, so the frame numbers must stay on the right side of the
// panel's own delays. The last test skips the taps and hands card lists straight to the storing
// step.
class DeckSwitchTest : public CardScreensTest {
 protected:
  void SetUp() override {
    world.service->AddNewCard("010");
    panel = OpenCardPanel();
    ASSERT_NE(panel, nullptr);
  }
  // The at() lookup throws for an id that has no owned entry, so a wrong id stops the test instead
  // of yielding null.
  InventoryCardView* Entry(const std::string& id) { return panel->inventoryOwnedCardsDictionary.at(id).Get(); }
  // Indices start at 0 and follow the order of the deck text: in the starting deck Slot(1) holds
  // 002 and Slot(4) holds 013.
  InventoryCardView* Slot(int index) { return panel->deckCards[static_cast<size_t>(index)].Get(); }
  Engine::RectTransform& DisplayRect() { return *panel->selectedCardDisplay->GetComponent<Engine::RectTransform>(); }
  // Long enough for the move (0.5 s) and the return of the scale (0.2 s).
  void FinishAnimations() { Host().StepFrames(60); }
  // Showing the hub is what disables the panel. The panel object has to outlive this, as a test
  // still asks it afterwards whether a switch is running.
  void DisablePanel() {
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
    Host().StepFrames(3);
  }

  CardInventoryScreenView* panel = nullptr;
};

TEST_F(DeckSwitchTest, ASwitchEquipsTheCardInTheTappedSlotAndTheDeckIsStoredWhenThePanelIsDisabled) {
  // Read before the tap, because the move shifts this same rect and must bring it back here.
  const Engine::Vector2 home = DisplayRect().localPosition();
  panel->ActivateCardSwitchMode(world.Card("010"));
  EXPECT_FALSE(panel->isScreenOnInventoryMode);
  EXPECT_TRUE(panel->confirmCardHolder->activeSelf());
  EXPECT_FALSE(panel->inventoryCardsHolder->activeSelf());

  // Slot(1) holds 002, so 002 is the card that must leave the deck when the move ends.
  panel->DeckCardPressed(Slot(1));
  EXPECT_TRUE(panel->IsSwitchRunning());
  EXPECT_EQ(Entry("010")->currentState, State::OwnedAndEquipped) << "marked at the start of the move";
  // Fifteen frames have to land inside the half-second move; a longer wait would find the display
  // already back at home and at full scale.
  Host().StepFrames(15);
  EXPECT_NE(DisplayRect().localPosition(), home) << "moving";
  EXPECT_LT(panel->selectedCardDisplay->transform().localScale().x, 1.0f) << "shrinking";
  EXPECT_EQ(SlotIds(*panel), "006,002,003,004,013") << "the slot changes when the move ends";
  FinishAnimations();

  EXPECT_EQ(SlotIds(*panel), "006,010,003,004,013");
  EXPECT_EQ(Slot(1)->currentState, State::OwnedAndEquipped);
  EXPECT_EQ(Entry("002")->currentState, State::OwnedButNotEquipped);
  EXPECT_EQ(Entry("010")->currentState, State::OwnedAndEquipped);
  EXPECT_EQ(DisplayRect().localPosition(), home);
  EXPECT_FLOAT_EQ(panel->selectedCardDisplay->transform().localScale().x, 1.0f);
  EXPECT_TRUE(panel->isScreenOnInventoryMode);
  EXPECT_TRUE(panel->inventoryCardsHolder->activeSelf());
  EXPECT_TRUE(panel->cancelCardSelectionButton->interactable());
  // The service still holds 002 although the slot shows 010, which proves that the store happens
  // on disabling and not at the end of the move.
  EXPECT_EQ(world.service->GetCurrentDeck().ToString(), "006,002,003,004,013") << "only the view changed so far";

  DisablePanel();
  EXPECT_EQ(world.service->GetCurrentDeck().ToString(), "006,010,003,004,013");
  EXPECT_EQ(StoredDeckAfterRestart(), "006,010,003,004,013");
}

TEST_F(DeckSwitchTest, LeavingThePanelWhileTheCardMovesStoresTheChosenDeck) {
  panel->ActivateCardSwitchMode(world.Card("010"));
  panel->DeckCardPressed(Slot(4));
  // Five frames end well before the move does, so the slot has not been changed by the animation
  // when the panel goes away; 013 must still give way to 010 in the stored deck.
  Host().StepFrames(5);
  DisablePanel();
  EXPECT_FALSE(panel->IsSwitchRunning());
  EXPECT_EQ(world.service->GetCurrentDeck().ToString(), "006,002,003,004,010");
  EXPECT_EQ(StoredDeckAfterRestart(), "006,002,003,004,010");
}

TEST_F(DeckSwitchTest, DeckTapsWhileTheCardMovesAreDroppedSoOneCardNeverFillsTwoSlots) {
  panel->ActivateCardSwitchMode(world.Card("010"));
  panel->DeckCardPressed(Slot(0));
  // This tap comes in the same frame as the first one and the tap on Slot(4) comes mid-move.
  // Accepting either would put 010 into a second slot.
  panel->DeckCardPressed(Slot(3));
  Host().StepFrames(10);
  panel->DeckCardPressed(Slot(4));
  FinishAnimations();
  EXPECT_EQ(SlotIds(*panel), "010,002,003,004,013");
  // 004 sits in Slot(3), so its unchanged state shows that the dropped tap did not release it
  // either.
  EXPECT_EQ(Entry("004")->currentState, State::OwnedAndEquipped);
  EXPECT_EQ(Entry("006")->currentState, State::OwnedButNotEquipped);

  // The same card chosen again while it is in another slot: the tap is refused.
  panel->ActivateCardSwitchMode(world.Card("010"));
  // 010 already fills Slot(0); accepting this tap would give 010,002,010,004,013.
  panel->DeckCardPressed(Slot(2));
  EXPECT_FALSE(panel->IsSwitchRunning());
  FinishAnimations();
  EXPECT_EQ(SlotIds(*panel), "010,002,003,004,013");
  EXPECT_FALSE(panel->isScreenOnInventoryMode) << "still choosing a slot";

  DisablePanel();
  EXPECT_EQ(StoredDeckAfterRestart(), "010,002,003,004,013");
}

TEST_F(DeckSwitchTest, ACancelFollowedByAFastDeckTapChangesNothing) {
  // Switch mode is entered through the info screen here, since a cancel has to lead back to that
  // screen at the end.
  panel->OpenCardInfoScreen(Entry("010"));
  Settle();
  ASSERT_NE(FindOne<CardInfoScreenView>(), nullptr);
  CardInfoScreenView::OnCardSelectionConfirmed();
  EXPECT_FALSE(panel->isScreenOnInventoryMode);

  panel->PressCancelEquipButton();
  // Cancelling is not instant: the flag is up while the panel is still in switch mode, and taps in
  // that gap are the ones under test.
  EXPECT_TRUE(panel->isCancellingCardSwitchMode);
  panel->DeckCardPressed(Slot(0));
  Host().StepFrames(5);  // well inside the 250 ms before the panel is back in inventory mode
  panel->DeckCardPressed(Slot(0));
  EXPECT_FALSE(panel->IsSwitchRunning());
  // Together with the five frames above this makes 25 since the cancel.
  Host().StepFrames(20);  // past 250 ms
  EXPECT_TRUE(panel->isScreenOnInventoryMode);
  EXPECT_FALSE(panel->isCancellingCardSwitchMode);
  FinishAnimations();
  EXPECT_EQ(SlotIds(*panel), "006,002,003,004,013");
  EXPECT_EQ(FindOne<CardInfoScreenView>()->SelectedCard()->CardConfig()->ID(), "010") << "the card's info screen again";

  Settle();
  DisablePanel();
  EXPECT_EQ(StoredDeckAfterRestart(), "006,002,003,004,013");
}

TEST_F(DeckSwitchTest, TheBackButtonInSwitchModeReturnsToTheCollectionAndStaysInThePanel) {
  panel->ActivateCardSwitchMode(world.Card("010"));
  // The same button has two meanings: the first press only ends switch mode, the second leaves the
  // panel.
  panel->bottomHubBackButton->onClick().Invoke();
  Settle();
  EXPECT_TRUE(panel->isScreenOnInventoryMode);
  EXPECT_TRUE(panel->inventoryCardsHolder->activeSelf());
  EXPECT_EQ(CardScreensTest::IdOf(panel->selectedCardDisplay.Get()), "010");
  EXPECT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("CardInventoryScreen"));
  EXPECT_EQ(SlotIds(*panel), "006,002,003,004,013");
  // In inventory mode it leads back to the hub.
  panel->bottomHubBackButton->onClick().Invoke();
  Settle();
  EXPECT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));
}

TEST_F(DeckSwitchTest, OnlyADeckOfFiveDifferentCardsIsStored) {
  struct Case {
    std::vector<std::string> ids;  // "" stands for a slot without a card
    // The deck the service must hold afterwards; a refused list leaves the starting deck.
    const char* stored;
  };
  // The first row is accepted. The others each break one condition: 010 twice, four cards, six
  // cards, and five places with one empty.
  const Case cases[] = {
      {{"010", "002", "003", "004", "013"}, "010,002,003,004,013"},
      {{"010", "010", "003", "004", "013"}, "006,002,003,004,013"},
      {{"010", "002", "003", "004"}, "006,002,003,004,013"},
      {{"010", "002", "003", "004", "013", "006"}, "006,002,003,004,013"},
      {{"010", "", "003", "004", "013"}, "006,002,003,004,013"},
  };
  for (const Case& c : cases) {
    // Reset in each pass, or the deck stored by the first row would still be there when the second
    // expects the starting deck.
    world.service->SetCurrentDeck(CardDeck(std::string("006,002,003,004,013")), false);
    std::vector<std::shared_ptr<::Vantorel::UnitCard>> cards;
    // An empty id becomes a null pointer that keeps its place, so the list still has five items
    // and only the null can cause the refusal.
    for (const auto& id : c.ids) cards.push_back(id.empty() ? nullptr : world.Card(id));
    CardInventoryScreenView::PersistCurrentDeck(cards);
    EXPECT_EQ(world.service->GetCurrentDeck().ToString(), c.stored) << ::testing::PrintToString(c.ids);
  }
}

}  // namespace
}  // namespace Vantorel::Testing::Cards
