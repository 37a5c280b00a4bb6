#pragma once

#include <cstdint>
#include <memory>

#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"

namespace Mirefield::RolePlay::Attributes {

// A sample stat with bonuses on the base and on the total:
// ((initial × baseValueTimes) + baseValuePlus) × totalValueTimes + totalValuePlus.
// A holder puts its bonuses on the inner values; their changes reach this stat's listeners as
// "modifiers".
template <class T>
class BaseTotalStat : public ModifiableValue<T> {
 public:
  // T's one, the starting number of the multiplying inner values.
  static T one() { return Modifier::GetOp<T>().one(); }

  explicit BaseTotalStat(T initial)
      : ModifiableValue<T>(initial),
        baseValueTimes(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().one())),
        baseValuePlus(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().zero())),
        totalValueTimes(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().one())),
        totalValuePlus(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().zero())) {
    this->modifiers().Add(100, Modifier::Times(baseValueTimes));
    this->modifiers().Add(200, Modifier::Plus(baseValuePlus));
    this->modifiers().Add(300, Modifier::Times(totalValueTimes));
    this->modifiers().Add(400, Modifier::Plus(totalValuePlus));
  }

  const std::shared_ptr<ModifiableValue<T>> baseValueTimes;
  const std::shared_ptr<ModifiableValue<T>> baseValuePlus;
  const std::shared_ptr<ModifiableValue<T>> totalValueTimes;
  const std::shared_ptr<ModifiableValue<T>> totalValuePlus;
};

}  // namespace Mirefield::RolePlay::Attributes
