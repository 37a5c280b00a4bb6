#pragma once

#include <memory>

#include "app_core/data_structures/CastTimeArgs.hpp"
#include "battle/combat_actions/TargetingLogic.hpp"
#include "battle/combat_actions/TargetingType.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel {
class IAbility;
}

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel::Core::CombatActions {

// One thing a unit can do in a fight: a basic attack or a skill. Every property reads the
// configuration at the time of the call.
class ICombatAction {
 public:
  virtual ~ICombatAction() = default;

  virtual std::shared_ptr<IAbility> Ability() const = 0;
  virtual bool RequiresMana() const = 0;
  virtual float CastRange() const = 0;
  virtual DataStructures::CastTimeArgs CastTime() const = 0;
  virtual ::Vantorel::Core::Units::TargetingType TargetingType() const = 0;
  // A new copy each time.
  virtual ::Vantorel::Core::CombatActions::TargetingLogic TargetingLogic() const = 0;
  // Casts the ability at the target and returns at once; nobody waits for the cast.
  virtual void Execute(Engine::Ref<Entities::Entity> actor, Engine::Ref<Entities::Entity> target) = 0;
};

}  // namespace Vantorel::Core::CombatActions
