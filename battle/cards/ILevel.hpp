#pragma once

#include "battle/cards/IncreaseStatus.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// A capped, persisted level counter: a card's level or rank.
class ILevel {
 public:
  virtual ~ILevel() = default;

  // Raised with (from, to) after TryIncrease or SetValue changed the counter.
  virtual Engine::Event<int, int>& OnChangeEvent() = 0;
  virtual int GetValue() const = 0;
  virtual IncreaseStatus TryIncrease() = 0;
  virtual IncreaseStatus CanIncrease() const = 0;
  virtual int GetCap() const = 0;
  // Raises the counter without the rule and without the change event; returns the old value.
  virtual int ForceIncreaseByAmount(int amount) = 0;
  // Sets the counter (never above the cap), saves it and raises the change event.
  virtual void SetValue(int amount) = 0;
};

}  // namespace Vantorel
