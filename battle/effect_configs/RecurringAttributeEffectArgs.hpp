#pragma once

#include <vector>

#include "battle/effect_configs/AttributeEffectArgs.hpp"

namespace Vantorel::Core::Effects {

// Instant changes repeated in ticks: one at once, then one per tick while the duration lasts.
struct RecurringAttributeEffectArgs {
  float duration = 0.0f;  // seconds
  float ticksPerSecond = 1.0f;
  std::vector<AttributeEffectArgs> onTickEffects;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::Effects
