#pragma once

#include "battle/ability_configs/BoardUnitMovementType.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// How a caster-movement ability moves its caster to the target.
struct AbilityCasterMovementArgs {
  BoardUnitMovementType movement = BoardUnitMovementType::Teleport;
  // Dash: world units per second of game time.
  float velocityMultiplier = 1.0f;
  // Teleport: how far beyond the target, along the caster's way to it.
  float targetOffset = 0.0f;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
