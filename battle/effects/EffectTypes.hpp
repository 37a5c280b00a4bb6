#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::Core::Effects {

// Registers the effect asset types content files name ("StatusEffectConfig") and installs the
// factory that makes the running effects of their descriptions (EffectFactory).
void RegisterEffectTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel::Core::Effects
