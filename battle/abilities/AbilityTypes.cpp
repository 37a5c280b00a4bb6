#include "battle/abilities/AbilityTypes.hpp"

#include "battle/ability_configs/AbilityConfig.hpp"
#include "battle/abilities/AbilityFactory.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/debug/DebugDrawerTypes.hpp"
#include "battle/effects/EffectTypes.hpp"

namespace Vantorel {

void RegisterAbilityTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, AbilityConfig);
  ENGINE_REGISTER_TYPE(registry, AbilityEntity);
  Core::Effects::RegisterEffectTypes(registry);
  Core::VisualDebug::RegisterDebugDrawerTypes(registry);
  // Whatever reads ability configs from content can then build their running abilities.
  AbilityFactory::Install();
}

}  // namespace Vantorel
