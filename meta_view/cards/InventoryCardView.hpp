#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle_view/cards/UnitCardView.hpp"
#include "meta_view/badges/CardNotificationIconView.hpp"
#include "platform/core/Ref.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace Vantorel::View::Inventory {

// One card of the inventory or of the deck: the card face, its badge and a tap. A card the
// player does not own is greyed out, hides its level and cannot be tapped.
//   {"$type": "InventoryCardView", "selectCardButton": {"$id": 3}, "cardNotificationIconView": {"$id": 9},
//    "imagesToApplyEffect": [{"$id": 4}], "unavailableEffectMaterial": "#6a6a6aff", "nameText": {"$id": 5}}
// The greyed-out look is a tint multiplied into each image's own colour (our images have no
// shaders); "none" gives every image back its own colour.
class InventoryCardView : public UnitCardView {
 public:
  enum class InventoryCardViewState : int32_t { Unset = 0, NotOwned = 1, OwnedButNotEquipped = 2, OwnedAndEquipped = 3 };
  using SelectCallback = std::function<void(InventoryCardView*)>;

  Engine::Ref<HUB::CardNotificationIconView> cardNotificationIconView;
  Engine::Ref<Engine::Button> selectCardButton;
  Engine::Color unavailableEffectMaterial{0.42f, 0.42f, 0.42f, 1.0f};
  std::vector<Engine::Ref<Engine::Image>> imagesToApplyEffect;
  std::vector<Engine::Ref<Engine::Image>> instancedImagesToApplyEffect;
  SelectCallback onSelectButtonClicked;
  InventoryCardViewState currentState = InventoryCardViewState::Unset;

  static bool IsAvailable(InventoryCardViewState state) { return state > InventoryCardViewState::NotOwned; }
  bool IsAvailable() const { return IsAvailable(currentState); }

  void SetUp(const std::shared_ptr<::Vantorel::UnitCard>& card, SelectCallback onSelectButtonClickedCallback, bool isEquipped);
  void UpdateUnitCard(std::shared_ptr<::Vantorel::UnitCard> card);
  void InitialSetupCardState(bool isOwned, bool isEquipped);
  // std::out_of_range naming "newState" for a value outside the enumeration.
  void SetCardState(InventoryCardViewState newState);
  // Only an available card changes between equipped and not equipped.
  void TrySetCardEquipped(bool isEquipped);
  void SetInteractability(bool isInteractable);
  void SetAvailabilityView(bool isAvailable);
  // No tint (nullopt) gives back the images' own colours.
  void ApplyAvailabilityEffect(const std::optional<Engine::Color>& material);
  void OnSelectCardButtonClicked();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  bool buttonConnected_ = false;
  // The own colour of each image while it is tinted.
  std::map<const Engine::Image*, Engine::Color> ownColours_;
};

}  // namespace Vantorel::View::Inventory
