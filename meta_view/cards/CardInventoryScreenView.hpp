#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meta_view/cards/CardInfoScreenView.hpp"
#include "meta_view/cards/InventoryCardView.hpp"
#include "platform/async/Task.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/Vector.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Inventory {

// The hub's card panel ("CardInventoryScreen"): the collection, owned cards first, and the five
// deck slots. Tapping a card opens its info screen; equipping it there shows the card alone
// until the player taps the deck slot it replaces. The slots are written back to the card
// service, and so to the save, each time the panel is disabled. Under autoplay each showing
// upgrades the deck's cards while that is affordable (CardsAutoPlay).
//   {"$type": "CardInventoryScreenView", "inventoryCardsParent": {"$id": 310},
//    "inventoryCardPrefab": {"$ref": "Templates/InventoryCard"}, "inventoryCardsHolder": {"$id": 309},
//    "confirmCardHolder": {"$id": 320}, "selectedCardDisplay": {"$id": 321},
//    "cancelCardSelectionButton": {"$id": 322}, "deckCards": [{"$id": 301}, ...],
//    "bottomHubBackButton": {"$id": 22}}
class CardInventoryScreenView : public Engine::Behaviour {
 public:
  // Enemy-only and test cards, never offered to the player.
  static constexpr std::array<const char*, 9> ExcludedCardIds = {"Boss", "901", "001", "007", "012",
                                                                 "015", "016", "017", "018"};
  static constexpr double ReturnScaleDuration = 0.2;
  static constexpr float ListBottomPadding = 24.0f;

  Engine::Ref<Engine::Transform> inventoryCardsParent;
  std::shared_ptr<Engine::ObjectTemplate> inventoryCardPrefab;
  Engine::Ref<Engine::GameObject> inventoryCardsHolder;
  Engine::Ref<Engine::GameObject> confirmCardHolder;
  Engine::Ref<InventoryCardView> selectedCardDisplay;
  Engine::Ref<Engine::Button> cancelCardSelectionButton;
  std::vector<Engine::Ref<InventoryCardView>> deckCards;
  float switchAnimDuration = 0.5f;
  float finalScaleMultiplier = 0.8f;
  Engine::Ease switchAnimEase = Engine::Ease::OutCubic;
  Engine::Ref<Engine::Button> bottomHubBackButton;
  std::map<std::string, Engine::Ref<InventoryCardView>> inventoryOwnedCardsDictionary;
  std::map<std::string, Engine::Ref<InventoryCardView>> inventoryNotOwnedCardsDictionary;
  std::pair<std::shared_ptr<::Vantorel::UnitCard>, bool> currentSelectedCard;
  bool isScreenOnInventoryMode = true;
  bool isCancellingCardSwitchMode = false;
  // The display's place in its parent when the panel was set up. UI elements are placed by
  // their rect transforms, so this is the pivot's local position rather than a world position.
  Engine::Vector2 selectedCardOriginalPos;

  static std::vector<std::shared_ptr<::Vantorel::UnitCard>> GetAvailableCards();
  static bool IsExcludedCardId(const std::string& cardId);

  void InitializeDeckViewWithPersistedDeck();
  void InitializeCardInventoryViewWithCards(const std::vector<std::shared_ptr<::Vantorel::UnitCard>>& unitCards);
  void SetupBackButtonBehaviours(Engine::Button* button);
  void OpenCardInfoScreen(InventoryCardView* selectedCard);
  void ActivateCardSwitchMode(std::shared_ptr<::Vantorel::UnitCard> selectedCard);
  void ActivateCardsInventoryMode();
  void ShowConfirmCardHolder();
  void ShowInventoryCardsHolder();
  void PressCancelEquipButton();
  void DeckCardPressed(InventoryCardView* selectedDeckInventoryCardView);
  void SwitchCardWithSelected(InventoryCardView* selectedDeckInventoryCardView);
  void SetDeckCardsInteractivity(bool isInteractive);
  // Stores the cards as the current deck only when they are five different cards the card
  // service knows: a half-built or repeated deck would otherwise overwrite the saved one.
  static void PersistCurrentDeck(const std::vector<std::shared_ptr<::Vantorel::UnitCard>>& newCardsArray);

  // True from a deck-slot tap in switch mode until the switch's move has ended.
  bool IsSwitchRunning() const { return isSwitchRunning_; }
  // The entries and slots have been made.
  bool IsSetUp() const { return setUp_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> SetupSteps(Engine::OwnerRef<CardInventoryScreenView> self);
  static Engine::Task<void> PersistSteps(std::vector<std::shared_ptr<::Vantorel::UnitCard>> cards);
  bool IsCardInDeck(const std::string& cardId) const;
  bool IsCardInAnotherSlot(const std::string& cardId, const InventoryCardView* slot) const;
  void FinishSwitch(const Engine::Ref<InventoryCardView>& slot, const std::shared_ptr<::Vantorel::UnitCard>& card);
  void OnBackButtonClicked();
  // The info screen's equip confirmation: switch mode with the chosen card, while this panel exists.
  CardInfoScreenView::ConfirmCallback SwitchModeCallback();
  InventoryCardView* MakeEntry(const std::shared_ptr<::Vantorel::UnitCard>& card, bool owned);

  bool isSwitchRunning_ = false;
  Engine::Tween switchMove_;
  bool setUp_ = false;
};

}  // namespace Vantorel::View::Inventory
