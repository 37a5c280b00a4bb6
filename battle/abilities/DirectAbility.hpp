#pragma once

#include "battle/abilities/Ability.hpp"

namespace Vantorel {

// Strikes the target at once.
class DirectAbility final : public Ability {
 public:
  explicit DirectAbility(Parts parts) : Ability(std::move(parts)) {}

  Engine::Task<void> Execute(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override;
};

}  // namespace Vantorel
