#pragma once

#include <memory>
#include <string>

#include "battle/effect_configs/StatusEffectConfig.hpp"

namespace Vantorel::Core::Effects {

// A status put on the target for a while.
struct StatusEffectArgs {
  std::shared_ptr<StatusEffectConfig> statusEffect;
  float duration = 0.0f;  // seconds

  // "[Stun]-[isBuff:False][movementType:Stationary]-[duration:1]".
  std::string ToString() const;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::Effects
