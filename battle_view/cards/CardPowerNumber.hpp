#pragma once

#include <cstdint>
#include <vector>

#include "battle/attributes/AttributeValue.hpp"

namespace Vantorel {

// The single "power" a card face shows: the card's base effective health against an average
// hit times its damage rate, scaled by level and rank. The steps keep the game's float
// arithmetic and rounding exactly, so the number a player compares between cards never
// differs from one build to another.
class CardPowerNumber {
 public:
  // The base value from a card's tier-0 attributes (a missing one counts as 1, a later entry
  // of the same type wins).
  static int32_t BasePower(const std::vector<Core::Attributes::AttributeValue>& tierZeroAttributes);
  // The shown number for one-based level and rank.
  static float ShownPower(int32_t basePower, int32_t levelOneBased, int32_t rankOneBased);
};

}  // namespace Vantorel
