#pragma once

#include "battle/combat_actions/ICombatActor.hpp"
#include "battle/entities/ITarget.hpp"
#include "platform/core/Behaviour.hpp"

namespace Vantorel::Core::Entities {

// Everything that takes part in a fight: board units and the projectile and area entities that
// abilities spawn. Actions, abilities, effects and the AI address them through this base.
class Entity : public Engine::Behaviour, public Units::AI::ITarget, public CombatActions::ICombatActor {
 public:
  // ITarget: IsValidTarget() — may be aimed at and hit now.
  virtual void SetIsValidTarget(bool value) = 0;
  // Has not died.
  virtual bool IsAlive() const = 0;
  virtual void SetIsAlive(bool value) = 0;
  // ICombatActor: team(), currentAction(), GetPossibleActions().
  virtual void SetTeam(Units::Teams::Teams value) = 0;
  // ITarget: GetLogicPosition(), GetNavigationColliderRadius().
  // The radius hit tests use.
  virtual float GetHitColliderRadius() const = 0;
  // No longer a valid target (through the virtual setter, so a unit first makes its enemies
  // forget it), then its scene object is destroyed.
  virtual void DestroyEntity();

 protected:
  Entity() = default;
};

}  // namespace Vantorel::Core::Entities
