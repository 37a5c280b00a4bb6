#include "battle/effects/EffectTypes.hpp"

#include "battle/effects/EffectFactory.hpp"
#include "battle/effect_configs/StatusEffectConfig.hpp"

namespace Vantorel::Core::Effects {

void RegisterEffectTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, StatusEffectConfig);
  // Whatever reads effect descriptions from content can then make their running effects.
  EffectFactory::Install();
}

}  // namespace Vantorel::Core::Effects
