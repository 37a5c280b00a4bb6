#include "battle/effects/EffectTypes.hpp"

#include "battle/effects/StatusEffectConfig.hpp"

namespace Vantorel::Core::Effects {

void RegisterEffectTypes(Engine::TypeRegistry& registry) { ENGINE_REGISTER_TYPE(registry, StatusEffectConfig); }

}  // namespace Vantorel::Core::Effects
