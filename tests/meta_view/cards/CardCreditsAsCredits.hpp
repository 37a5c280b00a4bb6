/*
 * Forwards the economy's credit interface to one shared in-memory store, which holds the balances
 * and the change event, so the adapter has no state of its own. Additions given as an amount, a
 * map or a list unwind to the overload for a single name, which makes one store call per entry.
 * The affordability check for a list is turned into the one for a map, which reads through
 * GetCreditValue.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/credits/ICredits.hpp"
#include "tests/stages/support/InMemoryCardCredits.hpp"

namespace Vantorel::Testing::Cards {

// The card world's in-memory credits seen as the economy's credits, so that the credit views
// of the card screens and the cards' own charges read and change the same balances, and every
// change keeps its placement ("name=value@placement").
class CardCreditsAsCredits final : public BrannicGames::ICredits {
 public:
  explicit CardCreditsAsCredits(std::shared_ptr<StagesTests::InMemoryCardCredits> credits) : credits_(std::move(credits)) {}

  // The handler goes onto the store's event, not onto this object, so a subscription stays
  // registered after the adapter is gone while the store lives.
  Engine::Subscription SubscribeCreditChanged(CreditChangedHandler handler) override {
    return credits_->creditChanged.Add(std::move(handler));
  }
  void UnsubscribeCreditChanged(const Engine::Subscription& subscription) override { credits_->creditChanged.Remove(subscription); }
  std::vector<std::string> CreditKeys() const override {
    std::vector<std::string> keys;
    for (const auto& [name, value] : credits_->balances) keys.push_back(name);
    return keys;
  }
  double GetCreditValue(const std::string& creditName) const override { return credits_->GetCreditValue(creditName); }
  void AddCredits(const std::string& creditName, double value, const std::string& placement) override {
    credits_->AddCredits(creditName, value, placement);
  }
  void AddCredits(const BrannicGames::CreditAmount& amount, const std::string& placement) override {
    AddCredits(amount.Name(), amount.Amount(), placement);
  }
  // Each entry becomes its own store call under the same placement, so two names make two calls
  // and an empty map makes none.
  void AddCredits(const std::map<std::string, double>& credit, const std::string& placement) override {
    for (const auto& [name, value] : credit) AddCredits(name, value, placement);
  }
  void AddCredits(const std::vector<BrannicGames::CreditAmount>& amounts, const std::string& placement) override {
    for (const auto& amount : amounts) AddCredits(amount, placement);
  }
  void SetCredits(const std::string& creditName, double value, const std::string& placement) override {
    credits_->SetCredits(creditName, value, placement);
  }
  bool ExchangeCredits(const std::map<std::string, double>&, const std::map<std::string, double>&, const std::string&) override {
    return false;
  }
  bool ExchangeCredits(const std::vector<BrannicGames::CreditAmount>&, const std::vector<BrannicGames::CreditAmount>&,
                       const std::string&) override {
    return false;
  }
  // A balance equal to the price is enough: with 100 held, 100 passes and 101 fails. An empty
  // price can be paid by anyone.
  bool PlayerHasCredits(const std::map<std::string, double>& credits) const override {
    for (const auto& [name, value] : credits) {
      if (GetCreditValue(name) < value) return false;
    }
    return true;
  }
  bool PlayerHasCredits(const std::vector<BrannicGames::CreditAmount>& credits) const override {
    return PlayerHasCredits(BrannicGames::CreditAmount::ToDict(credits));
  }
  Engine::Task<void> Reset() override { return Engine::Tasks::CompletedTask(); }

 private:
  std::shared_ptr<StagesTests::InMemoryCardCredits> credits_;
};

}  // namespace Vantorel::Testing::Cards
