#pragma once

#include <cstdint>
#include <memory>

#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"

namespace Mirefield::RolePlay::Attributes {

// A sample stat with raw bonuses, then final bonuses:
// (((initial + rawBonusesPlus) × rawBonusesTimes) + finalBonusesPlus) × finalBonusesTimes.
// A holder puts its bonuses on the inner values; their changes reach this stat's listeners as
// "modifiers".
template <class T>
class RawFinalStat : public ModifiableValue<T> {
 public:
  // T's one, the starting number of the multiplying inner values.
  static T one() { return Modifier::GetOp<T>().one(); }

  explicit RawFinalStat(T initial)
      : ModifiableValue<T>(initial),
        rawBonusesPlus(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().zero())),
        rawBonusesTimes(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().one())),
        finalBonusesPlus(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().zero())),
        finalBonusesTimes(std::make_shared<ModifiableValue<T>>(Modifier::GetOp<T>().one())) {
    this->modifiers().Add(100, Modifier::Plus(rawBonusesPlus));
    this->modifiers().Add(200, Modifier::Times(rawBonusesTimes));
    this->modifiers().Add(300, Modifier::Plus(finalBonusesPlus));
    this->modifiers().Add(400, Modifier::Times(finalBonusesTimes));
  }

  const std::shared_ptr<ModifiableValue<T>> rawBonusesPlus;
  const std::shared_ptr<ModifiableValue<T>> rawBonusesTimes;
  const std::shared_ptr<ModifiableValue<T>> finalBonusesPlus;
  const std::shared_ptr<ModifiableValue<T>> finalBonusesTimes;
};

}  // namespace Mirefield::RolePlay::Attributes
