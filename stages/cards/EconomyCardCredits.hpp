#pragma once

#include <memory>
#include <string>

#include "battle/cards/ICardCredits.hpp"
#include "economy/credits/ICredits.hpp"

namespace Vantorel {

// The card collection's view of the economy's credits: start-up registers it as ICardCredits
// over the registered ICredits. The cards themselves are battle types, below the economy, so
// they pay through this view.
class EconomyCardCredits final : public ICardCredits {
 public:
  // std::invalid_argument without the credits.
  explicit EconomyCardCredits(std::shared_ptr<BrannicGames::ICredits> credits);
  ~EconomyCardCredits() override;
  EconomyCardCredits(const EconomyCardCredits&) = delete;
  EconomyCardCredits& operator=(const EconomyCardCredits&) = delete;

  double GetCreditValue(const std::string& creditName) const override { return credits_->GetCreditValue(creditName); }
  void AddCredits(const std::string& creditName, double amount, const std::string& placement) override {
    credits_->AddCredits(creditName, amount, placement);
  }
  void SetCredits(const std::string& creditName, double value, const std::string& placement) override {
    credits_->SetCredits(creditName, value, placement);
  }
  Engine::Event<const std::string&>& CreditChangedEvent() override { return creditChanged_; }

 private:
  std::shared_ptr<BrannicGames::ICredits> credits_;
  Engine::Event<const std::string&> creditChanged_;
  Engine::Subscription subscription_;
};

}  // namespace Vantorel
