#pragma once

#include <cstdint>
#include <memory>

#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"

namespace Mirefield::RolePlay::Attributes {

// A sample stat with bonuses in three layers: (initial + flat) × percentAdd × percentTimes.
// A holder puts its bonuses on the inner values; their changes reach this stat's listeners as
// "modifiers".
template <class T>
class FlatPercentStat : public ModifiableValue<T> {
 public:
  enum Priority : int32_t { Flat = 100, PercentAdd = 200, PercentTimes = 300 };

  // T's one, the starting number of the multiplying inner values.
  static T one() { return Modifier::GetOp<T>().one(); }

  explicit FlatPercentStat(T initial)
      : ModifiableValue<T>(initial),
        flat(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().zero())),
        percentAdd(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().one())),
        percentTimes(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().one())) {
    this->modifiers().Add(Flat, Modifier::Plus(flat));
    this->modifiers().Add(PercentAdd, Modifier::Times(percentAdd));
    this->modifiers().Add(PercentTimes, Modifier::Times(percentTimes));
  }

  const std::shared_ptr<ModifiableValue<T>> flat;
  const std::shared_ptr<ModifiableValue<T>> percentAdd;
  const std::shared_ptr<ModifiableValue<T>> percentTimes;
};

}  // namespace Mirefield::RolePlay::Attributes
