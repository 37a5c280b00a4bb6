/*
 * Runs a button that takes a price from the player or gives a reward. Both setups end in
 * SetupSteps, which waits for the services, connects the button and draws the amount. A tap goes
 * to TryTransactCredit, which checks the amount, books it, redraws the button and then tells the
 * listeners. isPurchase_ decides the sign, the colour and whether the balance matters.
 */
#include "meta_view/credits/CreditsTransactionButtonView.hpp"

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/ICredits.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Credits {

using BrannicGames::CreditAmount;
using Constants::GameConstants;
using ServiceLocator::GameServices;

void CreditsTransactionButtonView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("button", button_);
  fields.Read("valueText", valueText_);
  fields.Read("spriteView", spriteView_);
  fields.Read("placement", placement_);
}

void CreditsTransactionButtonView::SetupAsPurchase(CreditAmount defaultCreditAmount, std::string placement,
                                                   Callback onTransactionExecuted, CreditAmount alternativeCreditAmount,
                                                   PayCondition payOnlyIf) {
  // These three fields are set before Setup, because the steps it starts read them when they
  // choose the amount.
  isPurchase_ = true;
  alternativeCreditAmount_ = std::move(alternativeCreditAmount);
  payOnlyIf_ = std::move(payOnlyIf);
  Setup(std::move(defaultCreditAmount), std::move(placement), std::move(onTransactionExecuted));
}

void CreditsTransactionButtonView::SetupAsReward(CreditAmount creditAmount, std::string placement,
                                                 Callback onTransactionExecuted) {
  // An alternative amount from an earlier purchase setup may remain; it has no effect while
  // isPurchase_ is false.
  isPurchase_ = false;
  payOnlyIf_ = nullptr;
  Setup(std::move(creditAmount), std::move(placement), std::move(onTransactionExecuted));
}

void CreditsTransactionButtonView::Setup(CreditAmount defaultCreditAmount, std::string placement,
                                         Callback onTransactionExecuted) {
  SetupSteps(this, std::move(defaultCreditAmount), std::move(placement), std::move(onTransactionExecuted)).Forget();
}

Engine::Task<void> CreditsTransactionButtonView::SetupSteps(Engine::OwnerRef<CreditsTransactionButtonView> self,
                                                            CreditAmount amount, std::string placement,
                                                            Callback onTransactionExecuted) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  co_await started;
  if (self->button_) {
    // Clears the button before connecting it, so a repeated setup does not book twice for one tap.
    // Listeners that other code added to this button's click go as well.
    self->button_->onClick().RemoveAllListeners();
    self->button_->onClick().AddListener(self.Get(), &CreditsTransactionButtonView::TryTransactCredit);
  }
  self->defaultCreditAmount_ = std::move(amount);
  self->placement_ = std::move(placement);
  self->OnTransactionExecuted.Clear();
  if (onTransactionExecuted) self->OnTransactionExecuted.Add(std::move(onTransactionExecuted));
  self->UpdateButtonCreditsData();
}

void CreditsTransactionButtonView::UpdateButtonCreditsData() {
  SetCreditAmountToTransact();
  const CreditAmount chosen = creditAmountToTransact_;
  if (valueText_) {
    // The amount is captured by value, so the text shows the price and not the balance.
    valueText_->Setup(chosen.Name(), [amount = chosen.Amount()] { return amount; }, {});
    UpdateTextColorBasedOnPlayerOwnedCredits(chosen);
  }
  if (spriteView_) spriteView_->SetupAndUpdate(chosen.Name()).Forget();
}

void CreditsTransactionButtonView::SetCreditAmountToTransact() {
  // An alternative amount of 0 means there is none. With a default of 50 and an alternative of 200
  // in another credit, a player holding 30 of the first gets the alternative, even if they cannot
  // pay that one either.
  const bool keepDefault =
      !isPurchase_ || alternativeCreditAmount_.Amount() == 0.0 || CanExecuteTransaction(defaultCreditAmount_);
  creditAmountToTransact_ = keepDefault ? defaultCreditAmount_ : alternativeCreditAmount_;
}

// A reward can go ahead whatever the balance. A purchase needs the credits service and enough of
// the credit.
bool CreditsTransactionButtonView::CanExecuteTransaction(const CreditAmount& amount) const {
  if (!isPurchase_) return true;
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  return credits && credits->PlayerHasCredits(std::vector<CreditAmount>{amount});
}

void CreditsTransactionButtonView::UpdateTextColorBasedOnPlayerOwnedCredits(const CreditAmount& amount) {
  if (!valueText_) return;
  // Three outcomes: a price out of reach, a price the player can pay, and a reward, which has its
  // own neutral colour.
  if (!CanExecuteTransaction(amount)) {
    valueText_->SetTextColor(GameConstants::Colors::InvalidValueColor);
  } else {
    valueText_->SetTextColor(isPurchase_ ? GameConstants::Colors::ValidValueColor
                                         : GameConstants::Colors::NormalValueColor);
  }
}

// Purchases and rewards are both booked through AddCredits, so a price of 100 becomes -100 while a
// reward of 100 stays 100.
CreditAmount CreditsTransactionButtonView::GetCreditValueAdjustedToPurchaseOrReward() const {
  if (!isPurchase_) return creditAmountToTransact_;
  return CreditAmount(creditAmountToTransact_.Name(), -creditAmountToTransact_.Amount());
}

void CreditsTransactionButtonView::TryTransactCredit() {
  // Asked again at the tap, since the balance may have changed after the button was drawn.
  if (!CanExecuteTransaction(creditAmountToTransact_)) return;
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (!credits) return;
  // The caller's condition runs after the other checks, so it is not asked about a purchase the
  // player cannot afford. Returning false leaves the balance untouched and the listeners uncalled.
  if (payOnlyIf_ && !payOnlyIf_()) return;
  credits->AddCredits(GetCreditValueAdjustedToPurchaseOrReward(), placement_);
  // The redraw follows the booking because the new balance can switch the button between the
  // default and the alternative amount. Listeners run last and find the button already up to date.
  UpdateButtonCreditsData();
  OnTransactionExecuted.Invoke();
}

void CreditsTransactionButtonView::SetInteractivity(bool isInteractive) {
  if (button_) button_->SetInteractable(isInteractive);
}

}  // namespace Vantorel::View::Credits
