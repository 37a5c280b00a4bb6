#pragma once

#include <cmath>

#include "app_core/constants/GameConstants.hpp"

namespace Vantorel::Core::Attributes {

// How armour softens damage: it removes at most ArmorMaxReduction of a hit, and less of a big
// hit than of a small one (ArmorFactorModifier weighs the damage against the armour).
struct ArmorParams {
  float ArmorMaxReduction = Constants::GameConstants::Gameplay::ArmorMaxReduction;
  float ArmorFactorModifier = Constants::GameConstants::Gameplay::ArmorFactorModifier;

  // armor / (ArmorFactorModifier × damage + armor)
  float GetArmorRatio(float damage, float armor) const { return armor / (ArmorFactorModifier * damage + armor); }
  // 1 − min(ArmorMaxReduction, ratio)
  float GetReductionFactor(float armorRatio) const {
    if (std::isnan(armorRatio)) return armorRatio;
    return 1.0f - (armorRatio < ArmorMaxReduction ? armorRatio : ArmorMaxReduction);
  }
  // The damage left after armour.
  float GetReducedDamage(float damage, float armor) const {
    return damage * GetReductionFactor(GetArmorRatio(damage, armor));
  }
};

}  // namespace Vantorel::Core::Attributes
