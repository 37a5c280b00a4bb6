/*
 * Computes a card's power number in two stages. BasePower reduces the attributes to one integer:
 * armour becomes a capped damage reduction, that stretches health, and the result is multiplied by
 * the damage rate. ShownPower then scales that integer by level and rank.
 */
#include "battle_view/cards/CardPowerNumber.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app_core/constants/GameConstants.hpp"
#include "battle/attributes/AttributeType.hpp"

namespace Vantorel {

using Core::Attributes::AttributeType;
using Cards = Constants::GameConstants::Cards;

namespace {

float ValueOf(const std::vector<Core::Attributes::AttributeValue>& attributes, AttributeType type) {
  float value = 1.0f;
  for (const auto& attribute : attributes) {
    if (attribute.Type == type) value = attribute.Value;
  }
  return value;
}

// Nearest whole number, halves to the even neighbour; a value no 32-bit integer holds (an
// infinity, NaN) becomes the smallest one, as the platform's conversion gives.
int32_t RoundToInt32(double value) {
  const double rounded = std::nearbyint(value);
  // Checked before the cast, because converting an out-of-range double to an integer is undefined
  // in C++.
  if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(rounded);
}

}  // namespace

int32_t CardPowerNumber::BasePower(const std::vector<Core::Attributes::AttributeValue>& tierZeroAttributes) {
  constexpr float averageHit = Cards::GlobalAverageEnemyDamage * Cards::GlobalAverageAttackSpeed;
  constexpr float armorScale = Cards::GlobalEnemyDamageModifier * averageHit;
  const float health = ValueOf(tierZeroAttributes, AttributeType::HealthMax);
  const float armor = ValueOf(tierZeroAttributes, AttributeType::Armor);
  const float power = ValueOf(tierZeroAttributes, AttributeType::Power);
  const float speed = ValueOf(tierZeroAttributes, AttributeType::PowerSpeed);

  // Armour equal to armorScale gives a reduction of 0.5, and more armour brings ever smaller gains
  // until the cap applies.
  float reduction = armor / (armor + armorScale);
  reduction = std::min(reduction, Cards::GlobalDamageReductionCeil);
  const float hitTaken = (1.0f - reduction) * averageHit;
  // On paper this equals health / (1 - reduction), so 100 health at 0.5 counts as 200. Shortening
  // it could change the float rounding and with it the final integer.
  const float effectiveHealth = (health * (health / hitTaken)) / (health / averageHit);
  const float damageRate = speed * (power / Cards::GlobalAttackModifier);
  const float combined = damageRate * effectiveHealth;
  return RoundToInt32(static_cast<double>(combined));
}

float CardPowerNumber::ShownPower(int32_t basePower, int32_t levelOneBased, int32_t rankOneBased) {
  // A 32-bit product that wraps as the game's integer arithmetic does.
  const auto factor = static_cast<uint32_t>(levelOneBased) + 10u * static_cast<uint32_t>(rankOneBased);
  // One rank weighs as much as ten levels: base 100 at level 3, rank 2 gives 100 * 23 = 2300.
  // Unsigned arithmetic is used because signed overflow is undefined.
  const auto product = static_cast<int32_t>(static_cast<uint32_t>(basePower) * factor);
  return std::nearbyint(static_cast<float>(product));
}

}  // namespace Vantorel
