#pragma once

#include <functional>
#include <string>

#include "economy/credits/CreditAmount.hpp"
#include "meta_view/credits/CreditSpriteView.hpp"
#include "meta_view/credits/CreditValueInjectableBehaviourView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Credits {

// A button that spends (a purchase) or grants (a reward) a credit amount. A purchase shows its
// default price, or its alternative price when the default is unaffordable and the alternative
// is not 0; a tap that cannot be paid does nothing. A purchase may name a step that must succeed
// before anything is taken (a gacha draw): when it answers false the tap takes nothing.
//   {"$type": "CreditsTransactionButtonView", "button": {"$id": 2}, "valueText": {"$id": 3},
//    "spriteView": {"$id": 4}}
class CreditsTransactionButtonView : public Engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  using PayCondition = std::function<bool()>;

  Engine::Event<> OnTransactionExecuted;

  void SetupAsPurchase(BrannicGames::CreditAmount defaultCreditAmount, std::string placement, Callback onTransactionExecuted,
                       BrannicGames::CreditAmount alternativeCreditAmount = {}, PayCondition payOnlyIf = {});
  void SetupAsReward(BrannicGames::CreditAmount creditAmount, std::string placement, Callback onTransactionExecuted);
  // Inert until the services have started; then wires the tap and draws the amount.
  void Setup(BrannicGames::CreditAmount defaultCreditAmount, std::string placement, Callback onTransactionExecuted);
  void SetInteractivity(bool isInteractive);
  // Chooses the amount again and redraws it with its colour and icon.
  void UpdateButtonCreditsData();
  bool CanExecuteTransaction(const BrannicGames::CreditAmount& amount) const;
  // The tap.
  void TryTransactCredit();

  const BrannicGames::CreditAmount& creditAmountToTransact() const { return creditAmountToTransact_; }
  // For buttons made in code; scenes set these fields.
  void Configure(Engine::Button* button, CreditValueInjectableBehaviourView* valueText, CreditSpriteView* spriteView) {
    button_ = button;
    valueText_ = valueText;
    spriteView_ = spriteView;
  }
  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  static Engine::Task<void> SetupSteps(Engine::OwnerRef<CreditsTransactionButtonView> self, BrannicGames::CreditAmount amount,
                                       std::string placement, Callback onTransactionExecuted);
  void SetCreditAmountToTransact();
  void UpdateTextColorBasedOnPlayerOwnedCredits(const BrannicGames::CreditAmount& amount);
  BrannicGames::CreditAmount GetCreditValueAdjustedToPurchaseOrReward() const;

  Engine::Ref<Engine::Button> button_;
  Engine::Ref<CreditValueInjectableBehaviourView> valueText_;
  Engine::Ref<CreditSpriteView> spriteView_;
  BrannicGames::CreditAmount creditAmountToTransact_;
  BrannicGames::CreditAmount defaultCreditAmount_;
  BrannicGames::CreditAmount alternativeCreditAmount_;
  std::string placement_;
  PayCondition payOnlyIf_;
  bool isPurchase_ = false;
};

}  // namespace Vantorel::View::Credits
