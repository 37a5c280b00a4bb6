#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/credits/CreditAmount.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames {

// The player's named balances. A credit never stored reads as 0; every change raises the
// credit-changed notification with the changed credit's name, after the balance is written.
// Dictionaries are walked in name order; sequences in their own order.
class ICredits {
 public:
  using CreditChangedHandler = std::function<void(const std::string& creditName)>;

  virtual ~ICredits() = default;

  // A handler that throws is logged and does not stop the change, the other handlers or the
  // rest of the operation.
  virtual Engine::Subscription SubscribeCreditChanged(CreditChangedHandler handler) = 0;
  virtual void UnsubscribeCreditChanged(const Engine::Subscription& subscription) = 0;
  // Names of every credit held (defaults and stored ones).
  virtual std::vector<std::string> CreditKeys() const = 0;
  virtual double GetCreditValue(const std::string& creditName) const = 0;
  // A change that would take a balance outside 0 to 10^15 (CreditRange) changes nothing and
  // logs an error; an exchange refused so answers false.
  virtual void AddCredits(const std::string& creditName, double value, const std::string& placement) = 0;
  virtual void AddCredits(const CreditAmount& creditAmount, const std::string& placement) = 0;
  // One change per entry, all under one transaction id.
  virtual void AddCredits(const std::map<std::string, double>& credit, const std::string& placement) = 0;
  virtual void AddCredits(const std::vector<CreditAmount>& creditAmounts, const std::string& placement) = 0;
  // Overwrites the balance; reported and raised even when it does not change.
  virtual void SetCredits(const std::string& creditName, double value, const std::string& placement) = 0;
  // Receives and spends when every amount to spend is affordable, else changes nothing.
  virtual bool ExchangeCredits(const std::map<std::string, double>& toSpend,
                               const std::map<std::string, double>& toReceive, const std::string& placement) = 0;
  virtual bool ExchangeCredits(const std::vector<CreditAmount>& toSpend, const std::vector<CreditAmount>& toReceive,
                               const std::string& placement) = 0;
  virtual bool PlayerHasCredits(const std::map<std::string, double>& credits) const = 0;
  virtual bool PlayerHasCredits(const std::vector<CreditAmount>& credits) const = 0;
  // Reloads the balances: defaults, then stored rows.
  virtual Engine::Task<void> Reset() = 0;
};

}  // namespace BrannicGames
