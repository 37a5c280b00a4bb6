/*
 * Stands in for the credit store with a plain map that tests can read and fill directly. Changes
 * made through the interface end in SetCredits, which stores the balance, logs it and then raises
 * the event, so a listener already reads the new value.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/cards/ICardCredits.hpp"

namespace Vantorel::Testing::Stages {

// Balances in memory, with every change kept as "name=value@placement" in order.
class InMemoryCardCredits final : public Vantorel::ICardCredits {
 public:
  double GetCreditValue(const std::string& creditName) const override {
    // An unknown credit reads as 0, and looking it up adds no entry to the map.
    auto found = balances.find(creditName);
    return found == balances.end() ? 0.0 : found->second;
  }
  void AddCredits(const std::string& creditName, double amount, const std::string& placement) override {
    SetCredits(creditName, GetCreditValue(creditName) + amount, placement);
  }
  void SetCredits(const std::string& creditName, double value, const std::string& placement) override {
    balances[creditName] = value;
    // Logs the resulting balance, not the amount added, with its fraction cut: adding 2.7 to 10
    // logs 12.
    changes.push_back(creditName + "=" + std::to_string(static_cast<long long>(value)) + "@" + placement);
    creditChanged.Invoke(creditName);
  }
  Engine::Event<const std::string&>& CreditChangedEvent() override { return creditChanged; }

  std::map<std::string, double> balances;
  std::vector<std::string> changes;
  Engine::Event<const std::string&> creditChanged;
};

}  // namespace Vantorel::Testing::Stages
