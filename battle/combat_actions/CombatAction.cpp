#include "battle/combat_actions/CombatAction.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "battle/combat_actions/IAbility.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel::Core::CombatActions {

CombatAction::CombatAction(std::shared_ptr<const CombatActionConfig> config, std::shared_ptr<IAbility> ability)
    : config_(std::move(config)), ability_(std::move(ability)) {
  if (!config_) throw std::invalid_argument("CombatAction: a combat action needs its configuration");
}

::Vantorel::Core::CombatActions::TargetingLogic CombatAction::TargetingLogic() const {
  return ::Vantorel::Core::CombatActions::TargetingLogic(*config_);
}

void CombatAction::Execute(Engine::Ref<Entities::Entity> actor, Engine::Ref<Entities::Entity> target) {
  if (!ability_) {
    Engine::Log::Error("Combat action '" + config_->name() + "' has no ability to cast");
    return;
  }
  // Nobody awaits the cast, so its failure must not vanish: a dropped task that fails is
  // written to the engine log, and so is a cast that throws before it becomes a task.
  try {
    ability_->Cast(std::move(actor), std::move(target)).Forget();
  } catch (...) {
    Engine::Log::Exception(std::current_exception());
  }
}

}  // namespace Vantorel::Core::CombatActions
