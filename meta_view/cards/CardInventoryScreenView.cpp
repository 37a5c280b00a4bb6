/*
 * Fills the deck slots and the card list, and swaps a chosen card into a slot with a short move.
 * Awake starts a setup that waits for the services; after it, a tap on a card opens the info
 * screen, whose confirmation callback brings the panel into switch mode. A slot tapped in that
 * mode starts a tween, and its completion puts the card into the slot and returns to the list. The
 * slot views themselves are the working deck: membership checks read them, and the card service
 * receives them only after OnDisable. setUp_ keeps an unfinished panel from writing a deck, and
 * isSwitchRunning_ keeps a second switch from starting during the first.
 */
#include "meta_view/cards/CardInventoryScreenView.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "meta_view/cards/CardInfoScreenView.hpp"
#include "meta_view/cards/CardsAutoPlay.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "meta_view/saga/ScrollContentFit.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel::View::Inventory {

using ScreenFlowExtensions::SceneLoaderScreenFlow;
using ServiceLocator::GameServices;
using State = InventoryCardView::InventoryCardViewState;

namespace {

// Callers use the result without a null check, since a missing service ends in the exception here.
std::shared_ptr<ICardService> Cards() {
  auto cards = GameServices::GetService<ICardService>();
  if (!cards) throw std::logic_error("The card inventory needs the card service");
  return cards;
}

// Null means no view or a view without a card. The pointer refers to the config's own string, so
// read it before the view is given another card.
const std::string* CardIdOf(const InventoryCardView* view) {
  if (!view || !view->UnitCard()) return nullptr;
  return &view->UnitCard()->CardConfig()->ID();
}

// Marks the entry of the card as equipped or not, when the card is owned and has an entry.
void MarkEntry(const std::map<std::string, Engine::Ref<InventoryCardView>>& owned, const std::string& cardId,
               bool isEquipped) {
  auto found = owned.find(cardId);
  if (found == owned.end() || !found->second) return;
  if (found->second->IsAvailable()) found->second->TrySetCardEquipped(isEquipped);
}

}  // namespace

void CardInventoryScreenView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("inventoryCardsParent", inventoryCardsParent);
  fields.Read("inventoryCardPrefab", inventoryCardPrefab);
  fields.Read("inventoryCardsHolder", inventoryCardsHolder);
  fields.Read("confirmCardHolder", confirmCardHolder);
  fields.Read("selectedCardDisplay", selectedCardDisplay);
  fields.Read("cancelCardSelectionButton", cancelCardSelectionButton);
  fields.Read("deckCards", deckCards);
  fields.Read("switchAnimDuration", switchAnimDuration);
  fields.Read("finalScaleMultiplier", finalScaleMultiplier);
  fields.Read("switchAnimEase", switchAnimEase);
  fields.Read("bottomHubBackButton", bottomHubBackButton);
}

bool CardInventoryScreenView::IsExcludedCardId(const std::string& cardId) {
  // Compares the whole text, not the pointers: "901" is excluded, while "9012" would pass.
  return std::any_of(ExcludedCardIds.begin(), ExcludedCardIds.end(), [&](const char* id) { return cardId == id; });
}

std::vector<std::shared_ptr<::Vantorel::UnitCard>> CardInventoryScreenView::GetAvailableCards() {
  std::vector<std::shared_ptr<::Vantorel::UnitCard>> available;
  std::set<std::string> listed;
  for (const auto& card : Cards()->GetAllCachedUnitCards()) {
    if (!card) continue;
    const std::string& id = card->CardConfig()->ID();
    // The first card with an ID wins and the service's order is kept: IDs 020, 007, 020, 021 give
    // 020, 021, because 007 is excluded and the second 020 is already in the set.
    if (IsExcludedCardId(id) || !listed.insert(id).second) continue;
    available.push_back(card);
  }
  return available;
}

// Awake returns before the setup has ended, so the panel can be enabled or disabled while its
// slots are still unfilled.
void CardInventoryScreenView::Awake() { SetupSteps(Engine::Ref<CardInventoryScreenView>(this)).Forget(); }

Engine::Task<void> CardInventoryScreenView::SetupSteps(Engine::OwnerRef<CardInventoryScreenView> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  // Everything that calls Cards() comes after this wait, because Cards() throws when the service
  // is not there.
  co_await started;
  const auto available = GetAvailableCards();
  if (self->cancelCardSelectionButton) {
    self->cancelCardSelectionButton->onClick().AddListener(self.Get(), &CardInventoryScreenView::PressCancelEquipButton);
  }
  self->ActivateCardsInventoryMode();
  if (self->selectedCardDisplay) {
    if (auto* rect = self->selectedCardDisplay->GetComponent<Engine::RectTransform>()) {
      // Taken before a switch can move the display; FinishSwitch puts it back at this position.
      self->selectedCardOriginalPos = rect->localPosition();
    }
  }
  self->SetDeckCardsInteractivity(true);
  // The slots must be filled before the list is built: MakeEntry asks IsCardInDeck, which reads
  // the slots, and with empty slots each entry would be set up as not in the deck.
  self->InitializeDeckViewWithPersistedDeck();
  self->InitializeCardInventoryViewWithCards(available);
  self->SetupBackButtonBehaviours(self->bottomHubBackButton.Get());
  // Set last, so that OnDisable gathers the slots only once they have been filled.
  self->setUp_ = true;
}

void CardInventoryScreenView::InitializeDeckViewWithPersistedDeck() {
  const auto deck = Cards()->GetCurrentDeck().Cards();
  const Engine::Ref<CardInventoryScreenView> self(this);
  // Stops at the shorter of the two lists. A missing slot is skipped together with its card, so
  // the later cards keep their own positions.
  for (size_t i = 0; i < deck.size() && i < deckCards.size(); ++i) {
    if (!deckCards[i]) continue;
    deckCards[i]->SetUp(
        deck[i], [self](InventoryCardView* slot) { if (self) self->DeckCardPressed(slot); }, true);
  }
}

// Owned cards get their entries at once and the others wait for a second pass, so each group keeps
// its incoming order: owned A, not owned B, owned C become A, C, B.
void CardInventoryScreenView::InitializeCardInventoryViewWithCards(
    const std::vector<std::shared_ptr<::Vantorel::UnitCard>>& unitCards) {
  auto cards = Cards();
  std::vector<std::shared_ptr<::Vantorel::UnitCard>> notOwned;
  for (const auto& card : unitCards) {
    if (cards->IsCardOwned(card->CardConfig()->ID())) {
      MakeEntry(card, true);
    } else {
      notOwned.push_back(card);
    }
  }
  for (const auto& card : notOwned) MakeEntry(card, false);
  // The list scrolls over every entry, however many cards the collection has.
  if (inventoryCardsParent) {
    if (auto* content = inventoryCardsParent->gameObject().GetComponent<Engine::RectTransform>()) {
      // Runs after both passes, when the entries to be fitted are in place.
      HUB::FitScrollContentHeight(*content, ListBottomPadding);
    }
  }
}

// Throws when the template or its view is missing. The entry is stored under the card's ID, so a
// repeated ID would take over the key; GetAvailableCards lets each ID through once.
InventoryCardView* CardInventoryScreenView::MakeEntry(const std::shared_ptr<::Vantorel::UnitCard>& card, bool owned) {
  if (!inventoryCardPrefab) throw std::logic_error("The card inventory '" + name() + "' has no card template");
  Engine::GameObject* copy = inventoryCardPrefab->Instantiate(inventoryCardsParent.Get());
  auto* entry = copy->GetComponent<InventoryCardView>();
  if (!entry) throw std::logic_error("The card inventory's card template has no InventoryCardView");
  const std::string& id = card->CardConfig()->ID();
  copy->SetName("InventoryCard_" + id);
  const Engine::Ref<CardInventoryScreenView> self(this);
  // The last argument is the deck membership at this moment; later changes reach owned entries
  // through MarkEntry.
  entry->SetUp(
      card, [self](InventoryCardView* tapped) { if (self) self->OpenCardInfoScreen(tapped); }, IsCardInDeck(id));
  (owned ? inventoryOwnedCardsDictionary : inventoryNotOwnedCardsDictionary)[id] = entry;
  return entry;
}

// Answers from the slots rather than the card service, so it already counts a switch that has not
// been written back.
bool CardInventoryScreenView::IsCardInDeck(const std::string& cardId) const {
  return std::any_of(deckCards.begin(), deckCards.end(), [&](const Engine::Ref<InventoryCardView>& slot) {
    const std::string* id = CardIdOf(slot.Get());
    return id && *id == cardId;
  });
}

// Leaves the given slot out of the search. With card 020 in the second slot, tapping that slot
// passes, while tapping the fourth is refused because 020 would then stand in two slots.
bool CardInventoryScreenView::IsCardInAnotherSlot(const std::string& cardId, const InventoryCardView* slot) const {
  return std::any_of(deckCards.begin(), deckCards.end(), [&](const Engine::Ref<InventoryCardView>& other) {
    const std::string* id = CardIdOf(other.Get());
    return other.Get() != slot && id && *id == cardId;
  });
}

void CardInventoryScreenView::SetupBackButtonBehaviours(Engine::Button* button) {
  if (!button) return;
  // Removing first keeps a repeated setup from registering the handler twice, which would run it
  // twice for one press.
  button->onClick().RemoveListener(this, &CardInventoryScreenView::OnBackButtonClicked);
  button->onClick().AddListener(this, &CardInventoryScreenView::OnBackButtonClicked);
}

// Leaves the panel only from the list; in switch mode the first press goes back to the list.
void CardInventoryScreenView::OnBackButtonClicked() {
  if (isScreenOnInventoryMode) {
    SceneLoaderScreenFlow::OpenScreen(HUB::HubSubScreenNames::Hub, false).Forget();
  } else {
    ActivateCardsInventoryMode();
  }
}

void CardInventoryScreenView::OpenCardInfoScreen(InventoryCardView* selectedCard) {
  if (!selectedCard || !selectedCard->UnitCard() || SceneLoaderScreenFlow::IsScreenTransitioning()) return;
  const bool inDeck = IsCardInDeck(selectedCard->UnitCard()->CardConfig()->ID());
  // Kept so that PressCancelEquipButton can reopen the info screen for the same card with the same
  // deck flag.
  currentSelectedCard = {selectedCard->UnitCard(), inDeck};
  CardInfoScreenView::Open(selectedCard->UnitCard(), inDeck, SwitchModeCallback(), nullptr);
}

CardInfoScreenView::ConfirmCallback CardInventoryScreenView::SwitchModeCallback() {
  // The info screen keeps the callback in a static member, which can outlive this panel, so the
  // reference is tested at the time of the call.
  const Engine::Ref<CardInventoryScreenView> self(this);
  return [self](std::shared_ptr<::Vantorel::UnitCard> card) {
    if (self) self->ActivateCardSwitchMode(std::move(card));
  };
}

void CardInventoryScreenView::ActivateCardSwitchMode(std::shared_ptr<::Vantorel::UnitCard> selectedCard) {
  isScreenOnInventoryMode = false;
  // DeckCardPressed ignores taps while this flag is set, so it must be cleared for a slot to be
  // chosen.
  isCancellingCardSwitchMode = false;
  // A null card leaves the display with the card it already had.
  if (selectedCardDisplay && selectedCard) selectedCardDisplay->UpdateUnitCard(std::move(selectedCard));
  ShowConfirmCardHolder();
}

void CardInventoryScreenView::ActivateCardsInventoryMode() {
  isScreenOnInventoryMode = true;
  isCancellingCardSwitchMode = false;
  ShowInventoryCardsHolder();
}

void CardInventoryScreenView::ShowConfirmCardHolder() {
  // Hides one holder before showing the other, so the two are never switched on together by this
  // call.
  if (inventoryCardsHolder) inventoryCardsHolder->SetActive(false);
  if (confirmCardHolder) confirmCardHolder->SetActive(true);
}

void CardInventoryScreenView::ShowInventoryCardsHolder() {
  if (confirmCardHolder) confirmCardHolder->SetActive(false);
  if (inventoryCardsHolder) inventoryCardsHolder->SetActive(true);
}

void CardInventoryScreenView::PressCancelEquipButton() {
  // Blocks the deck slots until one of the two Activate methods clears it. With a card remembered,
  // the list comes back only through the after-open callback, so the switch view stays up while
  // the info screen is being opened; without one, it comes back at once.
  isCancellingCardSwitchMode = true;
  if (!currentSelectedCard.first) {
    ActivateCardsInventoryMode();
    return;
  }
  const Engine::Ref<CardInventoryScreenView> self(this);
  CardInfoScreenView::Open(currentSelectedCard.first, currentSelectedCard.second, SwitchModeCallback(),
                           [self] { if (self) self->ActivateCardsInventoryMode(); });
}

void CardInventoryScreenView::DeckCardPressed(InventoryCardView* selectedDeckInventoryCardView) {
  // Taps while a switch moves are dropped: a second one could put the same card in two slots.
  if (isCancellingCardSwitchMode || isSwitchRunning_ || SceneLoaderScreenFlow::IsScreenTransitioning()) return;
  if (isScreenOnInventoryMode) {
    OpenCardInfoScreen(selectedDeckInventoryCardView);
    return;
  }
  const std::string* chosen = CardIdOf(selectedCardDisplay.Get());
  // The tap is ignored and the panel stays in switch mode, so the player can choose another slot.
  if (!chosen || IsCardInAnotherSlot(*chosen, selectedDeckInventoryCardView)) return;
  // Off for the length of the move, so that it cannot be cancelled halfway; FinishSwitch turns it
  // on again.
  if (cancelCardSelectionButton) SetButtonInteractivity(cancelCardSelectionButton.Get(), false);
  SwitchCardWithSelected(selectedDeckInventoryCardView);
}

void CardInventoryScreenView::SwitchCardWithSelected(InventoryCardView* selectedDeckInventoryCardView) {
  if (!selectedDeckInventoryCardView || !selectedCardDisplay || !selectedCardDisplay->UnitCard()) return;
  InventoryCardView& display = *selectedCardDisplay;
  auto* displayRect = display.GetComponent<Engine::RectTransform>();
  auto* slotRect = selectedDeckInventoryCardView->GetComponent<Engine::RectTransform>();
  Engine::Vector2 target = displayRect ? displayRect->localPosition() : Engine::Vector2{};
  if (displayRect && slotRect && displayRect->parentRect()) {
    const Engine::Vector2 scale = displayRect->parentRect()->ScreenScale();
    const Engine::Vector2 offset = slotRect->ScreenPivot() - displayRect->ScreenPivot();
    // Turns the screen distance between the two pivots into the parent's local units. With a scale
    // of 2, a slot 300 to the right is 150 local units away, so a display at x = 10 moves to 160.
    // An axis with zero scale adds nothing, which avoids a division by zero.
    target = target + Engine::Vector2{scale.x != 0 ? offset.x / scale.x : 0.0f, scale.y != 0 ? offset.y / scale.y : 0.0f};
  }
  if (display.IsAvailable()) display.SetCardState(State::OwnedAndEquipped);
  // Held by the completion callback, so the card that reaches the slot is the one shown when the
  // move began.
  const std::shared_ptr<::Vantorel::UnitCard> card = display.UnitCard();
  // Only the incoming card is marked here; the outgoing one loses its mark in FinishSwitch, when
  // it really leaves the slot.
  MarkEntry(inventoryOwnedCardsDictionary, card->CardConfig()->ID(), true);

  // Set before the tweens are made, so that a completion, however early, is what clears it last.
  isSwitchRunning_ = true;
  const Engine::Ref<Engine::Object> displayObject(&display.gameObject());
  Engine::TransformTweens::ScaleTo(display.transform(), Engine::Vector3::one() * finalScaleMultiplier, switchAnimDuration)
      .SetEase(Engine::Ease::OutExpo);
  const Engine::Ref<CardInventoryScreenView> self(this);
  const Engine::Ref<InventoryCardView> slot(selectedDeckInventoryCardView);
  const Engine::Vector2 from = displayRect ? displayRect->localPosition() : Engine::Vector2{};
  const Engine::Ref<Engine::RectTransform> rect(displayRect);
  // The handle is kept so that OnDisable can end the move early. The callbacks test their
  // references, since the display or the panel may go before the tween does.
  switchMove_ = Engine::Tween::To<Engine::Vector2>(from, target, switchAnimDuration,
                                     [rect](const Engine::Vector2& position) {
                                       if (rect) rect->SetLocalPosition(position);
                                     })
      .SetEase(switchAnimEase)
      .SetTarget(displayObject)
      .OnComplete([self, slot, card] {
        if (self) self->FinishSwitch(slot, card);
      });
}

void CardInventoryScreenView::FinishSwitch(const Engine::Ref<InventoryCardView>& slot,
                                           const std::shared_ptr<::Vantorel::UnitCard>& card) {
  if (slot) {
    const std::string* old = CardIdOf(slot.Get());
    // The old ID must be read before UpdateUnitCard replaces the card. When 021 replaces 020, the
    // entry of 020 loses its mark; when a slot receives the card it already holds, the mark stays.
    if (old && *old != card->CardConfig()->ID()) MarkEntry(inventoryOwnedCardsDictionary, *old, false);
    slot->UpdateUnitCard(card);
    if (slot->IsAvailable()) slot->SetCardState(State::OwnedAndEquipped);
  }
  if (selectedCardDisplay) {
    const Engine::Ref<Engine::RectTransform> rect(selectedCardDisplay->GetComponent<Engine::RectTransform>());
    const Engine::Vector2 home = selectedCardOriginalPos;
    // The display first grows back to full size and only then jumps home. The callback holds its
    // own copy of the position, so it does not need the panel.
    Engine::TransformTweens::ScaleTo(selectedCardDisplay->transform(), Engine::Vector3::one(), ReturnScaleDuration)
        .OnComplete([rect, home] {
          if (rect) rect->SetLocalPosition(home);
        });
  }
  SetButtonInteractivity(cancelCardSelectionButton.Get(), true);
  isSwitchRunning_ = false;
  ActivateCardsInventoryMode();
}

void CardInventoryScreenView::SetDeckCardsInteractivity(bool isInteractive) {
  for (const auto& slot : deckCards) {
    if (slot) slot->SetInteractability(isInteractive);
  }
}

// Does nothing without autoplay. Otherwise each showing takes a new lead number, and steps left
// from an earlier showing end when they see that theirs is no longer current.
void CardInventoryScreenView::OnEnable() { CardsAutoPlay::LeadCardPanel(*this); }

void CardInventoryScreenView::OnDisable() {
  if (!setUp_) return;
  // A switch still moving when the panel goes ends now, so that the deck written is the one the
  // player chose.
  if (isSwitchRunning_ && switchMove_.IsActive()) switchMove_.Complete();
  std::vector<std::shared_ptr<::Vantorel::UnitCard>> cards;
  // A missing slot adds a null rather than being skipped, and PersistCurrentDeck refuses a list
  // that holds one.
  for (const auto& slot : deckCards) cards.push_back(slot ? slot->UnitCard() : nullptr);
  PersistSteps(std::move(cards)).Forget();
}

// Static and given its own list, so the write can still finish after the panel is gone.
Engine::Task<void> CardInventoryScreenView::PersistSteps(std::vector<std::shared_ptr<::Vantorel::UnitCard>> cards) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  co_await started;
  PersistCurrentDeck(cards);
}

// All or nothing: each check returns before SetCurrentDeck, so a refused list leaves the stored
// deck as it was.
void CardInventoryScreenView::PersistCurrentDeck(const std::vector<std::shared_ptr<::Vantorel::UnitCard>>& newCardsArray) {
  if (newCardsArray.size() != static_cast<size_t>(Constants::GameConstants::Gameplay::PlayerDeckCardQuantity)) return;
  auto cards = Cards();
  CardDeck::ConfigList configs;
  std::set<std::string> ids;
  for (const auto& card : newCardsArray) {
    if (!card) return;
    const std::string& id = card->CardConfig()->ID();
    std::shared_ptr<UnitCardConfig> known;
    // Refuses a repeated or unknown ID: 020, 021, 022, 023, 020 stops at the fifth card. The deck
    // is built from the configs the service returns, not from those the views hold.
    if (!ids.insert(id).second || !cards->TryGetCachedUnitCardConfig(id, known)) return;
    configs.push_back(known);
  }
  cards->SetCurrentDeck(CardDeck(std::move(configs), false), true);
}

// Undoes the registrations of SetupSteps, with the same object and methods they were made with.
void CardInventoryScreenView::OnDestroy() {
  if (cancelCardSelectionButton) {
    cancelCardSelectionButton->onClick().RemoveListener(this, &CardInventoryScreenView::PressCancelEquipButton);
  }
  if (bottomHubBackButton) bottomHubBackButton->onClick().RemoveListener(this, &CardInventoryScreenView::OnBackButtonClicked);
}

}  // namespace Vantorel::View::Inventory
