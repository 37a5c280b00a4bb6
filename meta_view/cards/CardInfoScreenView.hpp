#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/cards/IncreaseStatus.hpp"
#include "meta_view/badges/CardNotificationIconView.hpp"
#include "meta_view/cards/InfoCardView.hpp"
#include "meta_view/credits/CreditValueInjectableBehaviourView.hpp"
#include "meta_view/credits/CreditValueView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel::View::Inventory {

// "InfoCardsPopup": one card in full, with its level-up (soft currency), rank-up (copies of the
// card) and equip buttons. What it shows is fixed when it is made, from what Open wrote.
//   {"$type": "CardInfoScreenView", "infoCardView": {"$id": 2}, "confirmCardSelectionButton": {"$id": 3},
//    "backButton": {"$id": 4}, "rankUpButton": {"$id": 5}, "levelUpButton": {"$id": 6}, ...}
class CardInfoScreenView : public Engine::Behaviour {
 public:
  static constexpr const char* ScreenName = "InfoCardsPopup";
  static constexpr int AfterOpenCallbackDelayMilliseconds = 250;
  static constexpr const char* LogTag = "Cards";
  using ConfirmCallback = std::function<void(std::shared_ptr<::Vantorel::UnitCard>)>;
  using Callback = std::function<void()>;

  Engine::Ref<InfoCardView> infoCardView;
  Engine::Ref<Engine::RectTransform> rankUpWalletTextHolder;
  Engine::Ref<Credits::CreditValueInjectableBehaviourView> rankUpWalletTextView;
  Engine::Ref<Credits::CreditValueInjectableBehaviourView> rankUpCostTextView;
  Engine::Ref<Engine::RectTransform> levelUpWalletTextHolder;
  Engine::Ref<Credits::CreditValueView> levelUpWalletTextView;
  Engine::Ref<Credits::CreditValueInjectableBehaviourView> levelUpCostTextView;
  Engine::Ref<Engine::Button> confirmCardSelectionButton;
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> rankUpButton;
  Engine::Ref<Engine::Button> levelUpButton;
  Engine::Ref<Engine::GameObject> levelUpTooltipButton;
  Engine::Ref<HUB::CardNotificationIconView> levelUpNotificationIconView;
  Engine::Ref<HUB::CardNotificationIconView> rankUpNotificationIconView;

  static std::shared_ptr<::Vantorel::UnitCard> selectedCardStatic;
  static bool cardIsInDeckStatic;
  static ConfirmCallback OnCardSelectionConfirmedCallbackStatic;

  // Asks for the screen (not awaited); the after-open callback, when given, runs 250 ms of
  // scaled game time after the request, whether or not the screen has finished loading.
  static void Open(std::shared_ptr<::Vantorel::UnitCard> selectedCard, bool cardIsInDeck,
                   ConfirmCallback onCardSelectionConfirmedCallback, Callback afterScreenOpenCallback);

  const std::shared_ptr<::Vantorel::UnitCard>& SelectedCard() const { return selectedCardStatic; }
  bool CanLevelUp() const;
  bool CanRankUp() const;

  void SetupCardSelectionButton();
  void SetupRankUpButton();
  void SetupLevelUpButton();
  void UpdateRankUpButton();
  void UpdateLevelUpButton();
  void SetRankUpButtonInteractivity(bool isInteractive);
  void SetLevelUpButtonInteractivity(bool isInteractive);
  // std::out_of_range for a status outside IncreaseStatus.
  void TryRankUpCard();
  void TryLevelUpCard();
  void UpdateStatsView();
  void UpdateRankView();
  void UpdateLevelView();
  // Hands the shown card to the stored confirmation callback, when there is one.
  static void OnCardSelectionConfirmed();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> RunAfterDelay(Callback callback);
  static Engine::Task<void> HandleCardRankUp(Engine::OwnerRef<CardInfoScreenView> self);
  static void LogRefusal(IncreaseStatus status, const char* alreadyCompleted, const char* notMetRules);

  std::vector<std::shared_ptr<Common::UIButtonWrapper>> wrappers_;
};

}  // namespace Vantorel::View::Inventory
