/*
 * Draws one card and reports taps on it through a callback. SetUp stores the callback, draws the
 * card and then derives a state from ownership and deck membership. SetCardState turns that state
 * into a button that reacts or not, a level that shows or not, and a tint on the images.
 * UpdateUnitCard swaps the card but leaves the state alone.
 */
#include "meta_view/cards/InventoryCardView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::Inventory {

namespace {

// Without a card service the card counts as not owned, so it ends up greyed out and cannot be
// tapped.
bool IsOwned(const ::Vantorel::UnitCard& card) {
  auto cards = ServiceLocator::GameServices::GetService<ICardService>();
  return cards && cards->IsCardOwned(card.CardConfig()->ID());
}

}  // namespace

void InventoryCardView::Deserialize(const Engine::FieldReader& fields) {
  UnitCardView::Deserialize(fields);
  fields.Read("cardNotificationIconView", cardNotificationIconView);
  fields.Read("selectCardButton", selectCardButton);
  fields.Read("unavailableEffectMaterial", unavailableEffectMaterial);
  fields.Read("imagesToApplyEffect", imagesToApplyEffect);
}

void InventoryCardView::SetUp(const std::shared_ptr<::Vantorel::UnitCard>& card, SelectCallback onSelectButtonClickedCallback,
                              bool isEquipped) {
  onSelectButtonClicked = std::move(onSelectButtonClickedCallback);
  // The flag keeps a repeated SetUp from adding a second listener, which would run the callback
  // twice for one tap.
  if (selectCardButton && !buttonConnected_) {
    selectCardButton->onClick().AddListener(this, &InventoryCardView::OnSelectCardButtonClicked);
    buttonConnected_ = true;
  }
  // The card is drawn first because that collects the rarity view's images, which the state below
  // may tint. card must not be null: IsOwned reads through it.
  UpdateUnitCard(card);
  InitialSetupCardState(IsOwned(*card), isEquipped);
}

void InventoryCardView::UpdateUnitCard(std::shared_ptr<::Vantorel::UnitCard> card) {
  // Taken before the move below, since the badge needs the id after card has been given away.
  const std::string cardId = card ? card->CardConfig()->ID() : std::string();
  Setup(std::move(card));
  instancedImagesToApplyEffect.clear();
  if (InstancedCardRarityView) instancedImagesToApplyEffect = InstancedCardRarityView->ImagesToApplyEffect();
  if (cardNotificationIconView) cardNotificationIconView->SetCardId(cardId);
}

void InventoryCardView::InitialSetupCardState(bool isOwned, bool isEquipped) {
  if (!isOwned) {
    SetCardState(InventoryCardViewState::NotOwned);
  } else {
    SetCardState(isEquipped ? InventoryCardViewState::OwnedAndEquipped : InventoryCardViewState::OwnedButNotEquipped);
  }
}

void InventoryCardView::TrySetCardEquipped(bool isEquipped) {
  // Unset and NotOwned both stop here, so a deck change cannot make a greyed-out card tappable.
  if (!IsAvailable()) return;
  SetCardState(isEquipped ? InventoryCardViewState::OwnedAndEquipped : InventoryCardViewState::OwnedButNotEquipped);
}

void InventoryCardView::SetCardState(InventoryCardViewState newState) {
  // Setting the same state again does no work. Because currentState starts as Unset, the first
  // real state gets past this line.
  if (currentState == newState) return;
  // Checked before the assignment, so a value such as 4 throws and leaves the old state in place.
  if (static_cast<int32_t>(newState) < 0 || static_cast<int32_t>(newState) > 3) {
    throw std::out_of_range("newState");
  }
  currentState = newState;
  const bool available = IsAvailable(newState);
  SetInteractability(available);
  SetAvailabilityView(available);
}

void InventoryCardView::SetInteractability(bool isInteractable) {
  if (selectCardButton) selectCardButton->SetInteractable(isInteractable);
}

void InventoryCardView::SetAvailabilityView(bool isAvailable) {
  ApplyAvailabilityEffect(isAvailable ? std::nullopt : std::optional<Engine::Color>(unavailableEffectMaterial));
  if (InstancedCardRarityView && InstancedCardRarityView->LevelHolder()) {
    InstancedCardRarityView->LevelHolder()->SetActive(isAvailable);
  }
  if (levelView) levelView->gameObject().SetActive(isAvailable);
}

void InventoryCardView::ApplyAvailabilityEffect(const std::optional<Engine::Color>& material) {
  auto apply = [&](const std::vector<Engine::Ref<Engine::Image>>& images) {
    for (const auto& handle : images) {
      Engine::Image* image = handle.Get();
      if (!image) continue;
      auto own = ownColours_.find(image);
      if (material) {
        // The colour is stored at the first tint only, and later tints start from it. A channel of
        // 1.0 with a tint of 0.42 stays at 0.42 when tinted again, instead of sinking to about
        // 0.18.
        if (own == ownColours_.end()) own = ownColours_.emplace(image, image->color()).first;
        image->SetColor(own->second * *material);
      } else if (own != ownColours_.end()) {
        image->SetColor(own->second);
        // Dropping the entry makes the next tint start from the colour the image has by then.
        ownColours_.erase(own);
      }
    }
  };
  apply(imagesToApplyEffect);
  apply(instancedImagesToApplyEffect);
}

void InventoryCardView::OnSelectCardButtonClicked() {
  if (onSelectButtonClicked) onSelectButtonClicked(this);
}

// Undoes the connection made in SetUp before the base class cleans up, so that the button keeps no
// listener pointing at this view.
void InventoryCardView::OnDestroy() {
  onSelectButtonClicked = nullptr;
  if (selectCardButton && buttonConnected_) {
    selectCardButton->onClick().RemoveListener(this, &InventoryCardView::OnSelectCardButtonClicked);
  }
  buttonConnected_ = false;
  UnitCardView::OnDestroy();
}

}  // namespace Vantorel::View::Inventory
