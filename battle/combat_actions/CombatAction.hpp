#pragma once

#include <memory>

#include "battle/combat_actions/CombatActionConfig.hpp"
#include "battle/combat_actions/ICombatAction.hpp"

namespace Vantorel::Core::CombatActions {

// A configuration (shared) paired with the ability it casts (its own).
class CombatAction final : public ICombatAction {
 public:
  // A null config is refused (std::invalid_argument). A null ability makes an action that
  // strikes nothing: executing it logs an error.
  CombatAction(std::shared_ptr<const CombatActionConfig> config, std::shared_ptr<IAbility> ability);

  std::shared_ptr<IAbility> Ability() const override { return ability_; }
  bool RequiresMana() const override { return config_->castArgs.requiresMana; }
  float CastRange() const override { return config_->castArgs.castRange; }
  DataStructures::CastTimeArgs CastTime() const override { return config_->castArgs.castTime; }
  ::Vantorel::Core::Units::TargetingType TargetingType() const override { return config_->targetingType; }
  ::Vantorel::Core::CombatActions::TargetingLogic TargetingLogic() const override;
  bool ForgetLastTarget() const { return config_->castArgs.forgetLastTarget; }
  // The cast runs on by itself; a failure of it goes to the engine log as an unhandled error.
  void Execute(Engine::Ref<Entities::Entity> actor, Engine::Ref<Entities::Entity> target) override;

  const CombatActionConfig& config() const { return *config_; }

 private:
  std::shared_ptr<const CombatActionConfig> config_;
  std::shared_ptr<IAbility> ability_;
};

}  // namespace Vantorel::Core::CombatActions
