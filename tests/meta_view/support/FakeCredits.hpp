/*
 * Keeps credit balances in a map and raises one event whenever a balance is written. The list and
 * map overloads of AddCredits come down to the one that takes a name and an amount. That one
 * updates the balance, logs it and then raises the event, so a handler that reads the balance back
 * sees the new value. Exchanges are refused and leave the balances alone.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/credits/ICredits.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::Testing::MetaView {

// Balances in memory: every non-zero change raises the credit's change, as the real credits do.
// Each change is also kept as "name=balance@placement", in order.
class FakeCredits final : public BrannicGames::ICredits {
 public:
  std::map<std::string, double> balances;
  std::vector<std::string> changes;

  Engine::Subscription SubscribeCreditChanged(CreditChangedHandler handler) override { return changed.Add(std::move(handler)); }
  void UnsubscribeCreditChanged(const Engine::Subscription& subscription) override { changed.Remove(subscription); }
  size_t SubscriberCount() const { return changed.Count(); }
  std::vector<std::string> CreditKeys() const override {
    std::vector<std::string> keys;
    for (const auto& [name, value] : balances) keys.push_back(name);
    return keys;
  }
  // Looks the name up without inserting it, so asking for an unknown credit gives zero and does
  // not add it to CreditKeys.
  double GetCreditValue(const std::string& creditName) const override {
    auto found = balances.find(creditName);
    return found == balances.end() ? 0.0 : found->second;
  }
  void AddCredits(const std::string& creditName, double value, const std::string& placement) override {
    // An exact zero leaves no key, log entry or event. A negative amount passes and may take the
    // balance below zero.
    if (value == 0.0) return;
    balances[creditName] += value;
    Record(creditName, placement);
    changed.Invoke(creditName);
  }
  void AddCredits(const BrannicGames::CreditAmount& amount, const std::string& placement) override {
    AddCredits(amount.Name(), amount.Amount(), placement);
  }
  void AddCredits(const std::map<std::string, double>& credit, const std::string& placement) override {
    for (const auto& [name, value] : credit) AddCredits(name, value, placement);
  }
  void AddCredits(const std::vector<BrannicGames::CreditAmount>& amounts, const std::string& placement) override {
    for (const auto& amount : amounts) AddCredits(amount, placement);
  }
  // Replaces the balance instead of adding to it, and logs and raises the event even when the
  // value is zero or unchanged.
  void SetCredits(const std::string& creditName, double value, const std::string& placement) override {
    balances[creditName] = value;
    Record(creditName, placement);
    changed.Invoke(creditName);
  }
  bool ExchangeCredits(const std::map<std::string, double>&, const std::map<std::string, double>&,
                       const std::string&) override {
    return false;
  }
  bool ExchangeCredits(const std::vector<BrannicGames::CreditAmount>&, const std::vector<BrannicGames::CreditAmount>&,
                       const std::string&) override {
    return false;
  }
  // A balance equal to the amount asked for is enough, and an empty map gives true.
  bool PlayerHasCredits(const std::map<std::string, double>& credits) const override {
    for (const auto& [name, value] : credits) {
      if (GetCreditValue(name) < value) return false;
    }
    return true;
  }
  bool PlayerHasCredits(const std::vector<BrannicGames::CreditAmount>& credits) const override {
    return PlayerHasCredits(BrannicGames::CreditAmount::ToDict(credits));
  }
  // Completes at once and keeps the balances, the log and the subscribers.
  Engine::Task<void> Reset() override { return Engine::Tasks::CompletedTask(); }

 private:
  void Record(const std::string& creditName, const std::string& placement) {
    // The cast drops the fraction, so a balance of 2.9 is logged as 2. Both callers write the
    // balance before this runs, so the lookup finds an existing key.
    changes.push_back(creditName + "=" + std::to_string(static_cast<long long>(balances[creditName])) + "@" + placement);
  }

  Engine::Event<const std::string&> changed;
};

}  // namespace Vantorel::Testing::MetaView
