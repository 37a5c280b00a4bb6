#pragma once

#include "battle/ability_configs/BoardUnitMovementType.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// How a target-movement ability pushes its target away or pulls it to the caster.
struct AbilityTargetMovementArgs {
  BoardUnitMovementType movement = BoardUnitMovementType::Dash;
  float velocityMultiplier = 1.0f;
  bool isPush = true;
  // Push: how far from where the target stands, away from the caster.
  float distanceToTravel = 0.0f;
  // Designers may set it; no movement reads it.
  Engine::Vector2 localPositionOffset;

  bool IsDash() const { return movement == BoardUnitMovementType::Dash; }

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
