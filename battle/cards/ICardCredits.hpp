#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace Vantorel {

// What the card collection reads and charges of the player's credits: the soft currency a
// level-up costs and the credits that hold card copies ("UnitCard_" + id). The economy's
// credits stand behind it; the card code never sees more of them.
class ICardCredits {
 public:
  virtual ~ICardCredits() = default;

  // The balance; 0 for a credit never stored.
  virtual double GetCreditValue(const std::string& creditName) const = 0;
  virtual void AddCredits(const std::string& creditName, double amount, const std::string& placement) = 0;
  virtual void SetCredits(const std::string& creditName, double value, const std::string& placement) = 0;
  // Raised with the credit's name after every change of a balance.
  virtual Engine::Event<const std::string&>& CreditChangedEvent() = 0;
};

}  // namespace Vantorel
